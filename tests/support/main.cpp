// The game keeps its state in statics for the length of a run, so each test gets a process of its
// own. Any fault that a test does not take for itself fails it.

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/core/fault.h"
#include "platform/core/parse.h"

namespace {

class FaultsFailTests : public testing::EmptyTestEventListener {
  // Runs while the test still counts as current, so the failures added here belong to it.
  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& fault : roost::TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
  }
};

// Patterns are separated by colons and may hold wildcards. Each is copied to a string because
// fnmatch needs a terminating null.
bool MatchesAny(std::string_view patterns, const std::string& name) {
  return std::ranges::any_of(roost::Split(patterns, ':'), [&](std::string_view pattern) {
    return fnmatch(std::string(pattern).c_str(), name.c_str(), 0) == 0;
  });
}

// Applies the filter by hand, as GoogleTest marks the chosen tests only inside RUN_ALL_TESTS.
std::vector<std::string> SelectedTests() {
  const std::string filter = GTEST_FLAG_GET(filter);
  // What follows the dash is excluded: "A.*-A.B" takes all of A but A.B. An empty first half, as
  // in "-A.B", selects everything.
  const auto halves = roost::Split(filter, '-');
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  std::vector<std::string> names;
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
      const bool wanted = halves[0].empty() || MatchesAny(halves[0], name);
      if (wanted && (halves.size() == 1 || !MatchesAny(halves[1], name))) names.push_back(name);
    }
  }
  return names;
}

bool PassesInOwnProcess(const std::string& name) {
  // Text left in the buffer would be copied by the fork and printed twice.
  std::fflush(stdout);
  if (fork() == 0) {
    GTEST_FLAG_SET(filter, name);
    std::exit(RUN_ALL_TESTS());
  }
  int status = 0;
  wait(&status);
  // The status is also nonzero when a signal ended the child, so a crash counts as a failure.
  if (status != 0) std::printf("FAILED: %s\n", name.c_str());
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FaultsFailTests);

  const std::vector<std::string> names = SelectedTests();
  // A single test needs no further process, and a listing has to come from GoogleTest itself.
  if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const auto passed = std::ranges::count_if(names, PassesInOwnProcess);
  std::printf("%td passed, %td failed\n", passed, std::ssize(names) - passed);
  return passed == std::ssize(names) ? 0 : 1;
}
