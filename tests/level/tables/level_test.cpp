/*
 * Checks how rows of a level table are parsed and how a bad row is reported. One test reads a
 * single row from memory; the other writes tables to a temporary folder, lays it over the game's
 * content and reads them by name.
 */
#include "level/tables/level.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/content.h"
#include "platform/core/json.h"

namespace roost {
namespace {

using testing::ElementsAre;

TEST(Level, ReadsEmptyCellsInEveryWave) {
  // An ampersand parts the waves and a comma the cells, so nothing between two commas, or before
  // the first or after the last, is an empty cell. Here \",3,3,\" gives -1, 3, 3, -1, which fills
  // two branches of two slots.
  const Level level(Json::Parse(
      R"({"level":"12","branch":"1,2","branchSlot":"4,2","data":"1,1,,2&,3,3,","move":""})"));
  EXPECT_THAT(level.getLevelData(0), ElementsAre(1, 1, -1, 2));
  EXPECT_THAT(level.getLevelData(1), ElementsAre(-1, 3, 3, -1));
  EXPECT_EQ(level.getBranch(1), 2);
  EXPECT_TRUE(level.Moves.empty());
  // There are two waves, so index 2 is past the end and gives 0 instead of failing.
  EXPECT_EQ(level.getSlot(2), 0);
}

TEST(Level, AMalformedRowIsNamedAndAnAbsentTableIsEmpty) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::string folder = testing::TempDir() + "roost-level-" + std::to_string(getpid());
  std::filesystem::create_directories(folder);
  Content::SetOverlay(folder);
  const char* good = R"("level":"1","branch":"1","branchSlot":"2","data":"0,0","move":"")";
  for (const char* bad :
       {R"("level":"2","branch":"1","branchSlot":"2","data":"x,0","move":"")",
        R"("level":"2","branch":"1","branchSlot":"2","data":"12,12","move":"")",
        R"("level":"2","branch":"1","branchSlot":"2","data":"0,0")",
        R"("level":"2","branch":"1","branchSlot":"2","data":"0,1","move":"")",
        R"("level":"2","branch":"","branchSlot":"2","data":"0,0","move":"")",
        R"("level":"2","branch":"99999","branchSlot":"2","data":"0,0","move":"")"}) {
    // The stream is a temporary, so the file is closed and complete before the table is read. The
    // good row comes first, which makes the bad one row 2 and shows that rows are counted from 1.
    std::ofstream(folder + "/bad.json") << "[{" << good << "},{" << bad << "}]";
    EXPECT_THAT([] { ReadLevelTable("bad.json"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("bad.json.*row 2")))
        << bad;
  }
  // A missing file is no error at this level, unlike a malformed one.
  EXPECT_TRUE(ReadLevelTable("absent.json").empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace roost
