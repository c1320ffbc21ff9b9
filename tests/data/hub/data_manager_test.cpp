/*
 * Checks the stored records behind DataManager: filling in missing members, the worm count and the
 * unread story pages. Changes go in through static calls or ActionEvent, and most results are read
 * back from Prefs as JSON, so the tests see what was really saved.
 */
#include "data/hub/data_manager.h"

#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/engine.h"

namespace roost {
namespace {

Json Stored(std::string_view key) { return Json::Parse(Prefs::GetString(key)); }

TEST(DataManager, CreatesMissingRecordsAndCompletesPartialOnes) {
  Prefs::SetString("save_tutorial", R"({"isHome": true})");
  DataManager::Instance();
  Engine::RunFrame(0);
  EXPECT_EQ(Stored("user_data_loot")["ShardBirds"].Members().size(), 12U);
  EXPECT_EQ(Stored("user_data_loot")["boosterStreaks"].ToString(),
            R"({"SuperMove":3,"BranchOne":3,"BranchTwo":3})");
  EXPECT_TRUE(DataManager::UserTutorialData.isShowTutUnique);

  DataManager::SetTutShowUniqueMyBird();
  EXPECT_EQ(Stored("save_tutorial")["isShowTutUnique"], Json(false));
  EXPECT_EQ(Stored("save_tutorial")["isHome"], Json(true));
}

TEST(DataManager, OnlyAFullWormBarIsEmptied) {
  DataManager::Instance();
  ActionEvent::OnUpdateWorm(7);
  ActionEvent::OnResetWorm(7, 10);
  EXPECT_EQ(Stored("user_data_loot")["Worms"].AsInt(), 7);
  // 12 reaches the 10 needed, so 12 - 10 = 2 carries over; the 7 above fell short and stayed.
  ActionEvent::OnResetWorm(12, 10);
  EXPECT_EQ(Stored("user_data_loot")["Worms"].AsInt(), 2);
}

TEST(DataManager, OnlyReachedStoryPagesCountAsUnread) {
  const int unlockLevels[] = {1, 5, 10, 2};
  PlayerData::HighestLevel.Set(7);
  DataManager::SetNoti(0);
  EXPECT_TRUE(DataManager::HasUnreadPage(unlockLevels));
  // The next page needs level 10, and the 2 behind it does not count although level 7 is past it.
  DataManager::SetNoti(1);
  EXPECT_FALSE(DataManager::HasUnreadPage(unlockLevels));
}

}  // namespace
}  // namespace roost
