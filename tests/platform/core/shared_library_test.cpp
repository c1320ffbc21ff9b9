/*
 * Loads the C maths library by name and looks functions up in it, one at a time or as a whole
 * table. Failures are seen in the return values and in the log.
 */
#include "platform/core/shared_library.h"

#include <gmock/gmock.h>

#include "platform/core/log.h"

namespace roost {
namespace {

using testing::HasSubstr;

TEST(SharedLibrary, FindsFunctionsInTheFirstLibraryThatTheSystemHas) {
  // Names are tried in order, so the absent first one does no harm.
  const SharedLibrary library({"libroost-absent.so.1", "libm.so.6"});
  EXPECT_TRUE(library.IsOpen());
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(library.Find(cosine, "cos"));
  EXPECT_EQ(cosine(0), 1);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsLoggedAndFoundNull) {
  std::vector<std::string> logged;
  Log::SetListener([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
  const SharedLibrary absent({"libroost-absent.so.1"});
  EXPECT_FALSE(absent.IsOpen());
  // The pointer starts out non-null, so that the null found afterwards must have come from Find.
  void (*function)() = reinterpret_cast<void (*)()>(&Log::CloseFile);
  EXPECT_FALSE(absent.Find(function, "cos"));
  EXPECT_EQ(function, nullptr);

  const SharedLibrary present({"libm.so.6"});
  function = reinterpret_cast<void (*)()>(&Log::CloseFile);
  EXPECT_FALSE(present.Find(function, "roost_absent_function"));
  EXPECT_EQ(function, nullptr);
  // The listener refers to the local `logged`, so it must be gone before the test returns.
  Log::SetListener(nullptr);
  // Only two lines are expected: a search in a library that never opened adds none.
  EXPECT_THAT(logged, testing::ElementsAre(HasSubstr("libroost-absent.so.1"),
                                           HasSubstr("lacks roost_absent_function")));
}

TEST(SharedLibrary, FindsATableOfFunctionsWholeOrNotAtAll) {
  struct Maths {
    double (*cosine)(double);
    double (*sine)(double);
  };
  const SharedLibrary library({"libm.so.6"});
  const std::optional<Maths> found =
      library.FindAll<Maths>(std::pair{&Maths::cosine, "cos"}, std::pair{&Maths::sine, "sin"});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->cosine(0), 1);
  EXPECT_EQ(found->sine(0), 0);

  Log::SetListener([](Log::Level, std::string_view) {});
  // The cosine is there, but one missing function leaves the whole table empty.
  EXPECT_FALSE(library.FindAll<Maths>(std::pair{&Maths::cosine, "cos"},
                                      std::pair{&Maths::sine, "roost_absent_function"}));
  Log::SetListener(nullptr);
}

}  // namespace
}  // namespace roost
