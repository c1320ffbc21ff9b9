/*
 * Feeds small level tables to the loader and checks what it makes of them: replaced birds, counted
 * moves, index limits and fatal errors. The fixture writes a main and a challenge table into a
 * temporary folder that overlays the game's content, then reads them at once or leaves that to the
 * test. The loaded tables and the flag that says they are ready are global, so tests that watch
 * the flag clear it first.
 */
#include "level/tables/new_level_data.h"

#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/global_setting.h"
#include "platform/core/content.h"
#include "platform/core/fault.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;

class LevelTables : public testing::Test {
 protected:
  // Both files are written each time, so a table left out replaces an earlier one with an empty
  // file and cannot linger from the previous call.
  void Write(const std::string& mainCells, const std::string& challengeCells = "") {
    _folder.Write("tables/levels.json", Table(mainCells));
    _folder.Write("tables/challenge_levels.json", Table(challengeCells));
    Content::SetOverlay(_folder.Path());
  }

  void Load(const std::string& mainCells, const std::string& challengeCells = "") {
    Write(mainCells, challengeCells);
    NewLevelData::ReadLocalData();
  }

 private:
  static std::string Table(const std::string& cells) {
    if (cells.empty()) return "";
    // Works out the number of branches from the commas, at four slots a branch: 8 cells have 7
    // commas, and 7 / 4 + 1 = 2; 12 cells have 11, which gives 3. The cells must come in whole
    // fours.
    const std::string branches = std::to_string(std::ranges::count(cells, ',') / 4 + 1);
    return R"([{"level":"1","branch":")" + branches + R"(","branchSlot":"4","move":"","data":")" +
           cells + R"("}])";
  }

  TempFolder _folder;
};

TEST_F(LevelTables, AnUnmetBirdTakesAColourThatLeavesNoBranchSorted) {
  PlayerData::HighestLevel.Set(4);
  // At level 4 the player has not met bird 5. Turning it into 0 would make the first branch
  // 0,0,0,0, already sorted, so it becomes 1.
  Load("0,5,5,0,1,0,1,5,5,1,0,1");
  EXPECT_THAT(NewLevelData::getLevel(0)->getLevelData(0),
              ElementsAre(0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1));
  // Here 0 would sort the first branch and 1 the second, so no colour fits and bird 5 stays.
  Load("0,5,5,0,1,5,1,5,0,1,0,1");
  EXPECT_THAT(NewLevelData::getLevel(0)->getLevelData(0),
              ElementsAre(0, 5, 5, 0, 1, 5, 1, 5, 0, 1, 0, 1));
}

TEST_F(LevelTables, MovesAreCountedAfreshForTheModeAndForChallenges) {
  Load("0,0,1,1,1,0,1,0", "0,11,0,11,11,0,11,0");
  EXPECT_EQ(NewLevelData::getLevel(0)->TotalMoves, 5);
  EXPECT_EQ(NewLevelData::GetChallengingLevel()->TotalMoves, 8);
  // Challenges keep their birds as dealt, even one that the main levels would replace.
  EXPECT_EQ(NewLevelData::GetChallengingLevel()->getLevelData(0)[1], 11);
  // The mode changes after loading, so the count has to be made when the level is asked for: the
  // same deal goes from 5 to 7.
  GlobalSetting::ModeGame = MODEGAME::HIDDEN_BIRD;
  EXPECT_EQ(NewLevelData::getLevel(0)->TotalMoves, 7);
}

TEST_F(LevelTables, AnIndexIsHeldWithinTheTableAndAnEmptyTableGivesNothing) {
  Load("0,1,0,1,1,0,1,0");
  EXPECT_TRUE(AppConfig::LevelDataLoaded);
  // Addresses are compared, so an index off either end must give the table's own single entry and
  // not a copy.
  EXPECT_EQ(NewLevelData::getLevel(9999), &NewLevelData::getListLevel()[0]);
  EXPECT_EQ(NewLevelData::getLevel(-1), &NewLevelData::getListLevel()[0]);
  EXPECT_EQ(NewLevelData::GetChallengingLevel(), nullptr);
}

TEST_F(LevelTables, ATableThatCannotBePlayedStopsTheGameNamingFileAndRow) {
  // The three cases fail at different stages: a cell that is no number, a wave with three of one
  // bird and five of the other, and a table without any row.
  for (const auto& [cells, problem] :
       {std::pair{"0,1,0,1,1,0,1,x", "tables/levels.json: row 1"},
        {"0,1,0,1,1,0,1,1", "tables/levels.json: row 1 cannot be played"},
        {"", "tables/levels.json: there is no level"}}) {
    AppConfig::LevelDataLoaded = false;
    EXPECT_THAT([&] { Load(cells); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr(problem)));
    // A failed load must not leave the tables marked as ready.
    EXPECT_FALSE(AppConfig::LevelDataLoaded);
  }
  // The main table is good here, so a bad challenge table stops the game by itself.
  EXPECT_THAT([&] { Load("0,1,0,1,1,0,1,0", "0,1,0,1,1,0,1,1"); },
              testing::ThrowsMessage<FatalError>(
                  testing::HasSubstr("tables/challenge_levels.json: row 1 cannot be played")));
}

TEST_F(LevelTables, TablesReadAsideAreTakenInWhenAskedOrFirstNeeded) {
  Write("0,0,1,1,1,0,1,0", "0,11,0,11,11,0,11,0");
  AppConfig::LevelDataLoaded = false;
  NewLevelData::StartReading();
  // Nothing has taken the tables in yet; asking for a level does so.
  EXPECT_EQ(NewLevelData::getLevel(0)->TotalMoves, 5);
  EXPECT_EQ(NewLevelData::GetChallengingLevel()->TotalMoves, 8);
  EXPECT_TRUE(AppConfig::LevelDataLoaded);

  AppConfig::LevelDataLoaded = false;
  NewLevelData::StartReading();
  // Stopping ends the reading but does not publish the result, which is why the flag stays false
  // until the tables are taken in.
  NewLevelData::StopReading();
  EXPECT_FALSE(AppConfig::LevelDataLoaded);
  NewLevelData::TakeReading();
  EXPECT_TRUE(AppConfig::LevelDataLoaded);
  EXPECT_EQ(NewLevelData::getListLevel().size(), 1U);

  // A table that cannot be played stops the game all the same, at the first call that needs it.
  Write("0,1,0,1,1,0,1,1");
  AppConfig::LevelDataLoaded = false;
  NewLevelData::StartReading();
  EXPECT_THAT([] { NewLevelData::getListLevel(); },
              testing::ThrowsMessage<FatalError>(
                  testing::HasSubstr("tables/levels.json: row 1 cannot be played")));
  EXPECT_FALSE(AppConfig::LevelDataLoaded);
}

}  // namespace
}  // namespace roost
