#include "level/tables/new_level_data.h"

#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/global_setting.h"
#include "platform/core/content.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

using testing::ElementsAre;

class LevelTables : public testing::Test {
 protected:
  void Load(const std::string& mainCells, const std::string& challengeCells = "") {
    _folder.Write("tables/levels.json", Table(mainCells));
    _folder.Write("tables/challenge_levels.json", Table(challengeCells));
    Content::SetOverlay(_folder.Path());
    NewLevelData::ReadLocalData();
  }

 private:
  static std::string Table(const std::string& cells) {
    if (cells.empty()) return "";
    return R"([{"level":"1","branch":"2","branchSlot":"4","move":"","data":")" + cells + R"("}])";
  }

  TempFolder _folder;
};

TEST_F(LevelTables, AnUnmetBirdTakesAColourThatLeavesNoBranchSorted) {
  PlayerData::HighestLevel.Set(4);
  Load("0,5,5,0,1,0,1,5");
  EXPECT_THAT(NewLevelData::getLevel(0)->getLevelData(0), ElementsAre(0, 1, 1, 0, 1, 0, 1, 1));
  Load("0,5,5,0,1,5,1,5");
  EXPECT_THAT(NewLevelData::getLevel(0)->getLevelData(0), ElementsAre(0, 5, 5, 0, 1, 5, 1, 5));
}

TEST_F(LevelTables, MovesAreCountedAfreshForTheModeAndForChallenges) {
  Load("0,0,1,1,1,0,1,0", "0,11,0,11,11,0,11,0");
  EXPECT_EQ(NewLevelData::getLevel(0)->TotalMoves, 5);
  EXPECT_EQ(NewLevelData::GetChallengingLevel()->TotalMoves, 8);
  EXPECT_EQ(NewLevelData::GetChallengingLevel()->getLevelData(0)[1], 11);
  GlobalSetting::ModeGame = MODEGAME::HIDDEN_BIRD;
  EXPECT_EQ(NewLevelData::getLevel(0)->TotalMoves, 7);
}

TEST_F(LevelTables, AnIndexIsHeldWithinTheTableAndAnEmptyTableGivesNothing) {
  Load("0,1,0,1,1,0,1,0");
  EXPECT_TRUE(AppConfig::LevelDataLoaded);
  EXPECT_EQ(NewLevelData::getLevel(9999), &NewLevelData::getListLevel()[0]);
  EXPECT_EQ(NewLevelData::getLevel(-1), &NewLevelData::getListLevel()[0]);
  EXPECT_EQ(NewLevelData::GetChallengingLevel(), nullptr);
}

}  // namespace
}  // namespace roost
