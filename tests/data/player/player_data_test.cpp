/*
 * Checks the stored player values: their defaults, bounds and change events, the weekly reset, the
 * shard count, restoring from text and mending an unreadable level. Most tests set values directly
 * and read them back; those about starting up add a PlayerData component and run frames, since
 * that work happens over its first frames. Values left in Prefs carry over from one start to the
 * next within a test.
 */
#include "data/player/player_data.h"

#include <gtest/gtest.h>

#include "data/hub/data_manager.h"
#include "online/profile/profile_player_manager.h"
#include "platform/engine.h"
#include "platform/storage/stored_record.h"
#include "support/play.h"

namespace roost {
namespace {

void Start() {
  Node::Create("").Add<PlayerData>();
  // Fifteen frames of 0.1 make 1.5 seconds for the start-up work to finish.
  for (int frame = 0; frame < 15; ++frame) Engine::RunFrame(0.1);
}

TEST(PlayerData, ANewPlayersDefaultsAreNotWritten) {
  EXPECT_EQ(PlayerData::HighestLevel.Get(), 1);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 100);
  EXPECT_TRUE(PlayerData::IsComunityDiscord.Get());
  EXPECT_TRUE(Prefs::Keys().empty());

  // This flag turns the other way from its argument: it reads true while nothing is stored, and
  // Set(true) makes it read false.
  PlayerData::IsComunityDiscord.Set(true);
  EXPECT_FALSE(PlayerData::IsComunityDiscord.Get());
}

TEST(PlayerData, HandlersSeeTheNewValue) {
  int seen = -1;
  // The handler reads Prefs itself, so the value must be written before the event is raised. The
  // -3 arrives as 0.
  PlayerData::EvtTotalCoinSpendChange.Subscribe(
      [&] { seen = Prefs::GetInt("COUNT_TOTAL_COIN_SPEND", -1); });
  PlayerData::CountTotalCoinSpend.Set(-3);
  EXPECT_EQ(seen, 0);
}

TEST(PlayerData, SetsBeyondABoundAreIgnored) {
  PlayerData::NumberOfConsecutiveWins.Set(2);
  // A 4 is dropped, not cut down to a limit, so the earlier 2 stays.
  PlayerData::NumberOfConsecutiveWins.Set(4);
  EXPECT_EQ(PlayerData::NumberOfConsecutiveWins.Get(), 2);
  PlayerData::ProcessValueMax.Set(2);
  PlayerData::NumberOpenGift.Set(11);
  EXPECT_EQ(PlayerData::NumberOpenGift.Get(), 2);
}

TEST(PlayerData, AnEmptiedChestEarnsABonusGameOnlyPastLevel20) {
  for (const int level : {20, 21}) {
    PlayerData::HighestLevel.Set(level);
    // The chest has to hold something first, as the bonus comes from the change to 0.
    PlayerData::ProcessCurrentValue.Set(1);
    EXPECT_FALSE(PlayerData::IsLevelBonus.Get());
    PlayerData::ProcessCurrentValue.Set(0);
    EXPECT_EQ(PlayerData::IsLevelBonus.Get(), level == 21);
  }
}

TEST(PlayerData, TheWeeklyScoreIsClearedOnceAfterAMonday) {
  // The rows run in order and share the stored date. The unreadable date is replaced by 3/10
  // without clearing the score; 3/9 at 23:00 is still too early, and 3/10 at midnight clears it
  // and moves the date to 3/17. The last start skips several Mondays, yet clears once and goes
  // straight to 4/14.
  const struct {
    DateTime start;
    int score;
    const char* nextMonday;
  } starts[] = {{{2025, 3, 5}, 9, "3/10/2025 12:00:00 AM"},
                {{2025, 3, 9, 23}, 9, "3/10/2025 12:00:00 AM"},
                {{2025, 3, 10}, 0, "3/17/2025 12:00:00 AM"},
                {{2025, 3, 11}, 9, "3/17/2025 12:00:00 AM"},
                {{2025, 4, 9}, 0, "4/14/2025 12:00:00 AM"}};
  Prefs::SetString("nextmonday", "no date");
  for (const auto& [start, score, nextMonday] : starts) {
    WallClock::Set(start);
    PlayerData::WeeklyScore.Set(9);
    Start();
    EXPECT_EQ(PlayerData::WeeklyScore.Get(), score) << start.ToString();
    EXPECT_EQ(Prefs::GetString("nextmonday"), nextMonday);
  }
}

TEST(PlayerData, ShardsFollowTheLevelUntilFirstStored) {
  PlayerData::HighestLevel.Set(30);
  Start();
  const int withoutLoot = PlayerData::BirdShards;
  // Nothing is stored yet, so the next start works the count out again and takes off the 10 shards
  // the bird already holds.
  DataManager::UpdateShardBird(BirdType::Blue, 10);
  Start();
  EXPECT_EQ(PlayerData::BirdShards, withoutLoot - 10);
  EXPECT_FALSE(Prefs::Has("bird_shards"));

  PlayerData::SetBirdShards(4);
  Start();
  EXPECT_EQ(PlayerData::BirdShards, 4);
}

TEST(CloudRestore, WhatIsNotValidLeavesTheDevicesValue) {
  PlayerData::PlayerDataEditor("12", "500", "70", "1", "2", "3");
  PlayerData::SetRemoveAds("FALSE");
  // Every argument is judged alone: the 4 is accepted although the five before it are refused.
  // 99999999999 is refused because it does not fit an int.
  PlayerData::PlayerDataEditor("-1", "lots", "99999999999", "", "-2", "4");
  PlayerData::SetRemoveAds("maybe");
  PlayerData::SentValueMaxProcessGift("-1");
  PlayerData::SkinData("{broken");

  EXPECT_EQ(PlayerData::HighestLevel.Get(), 12);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 500);
  EXPECT_EQ(PlayerData::TotalScore.Get(), 70);
  EXPECT_EQ(PlayerData::BranchNumber.Get(), 1);
  EXPECT_EQ(PlayerData::HintNumber.Get(), 2);
  EXPECT_EQ(PlayerData::RedoNumber.Get(), 4);
  EXPECT_FALSE(PlayerData::IsNotRemoveAds.Get());
  EXPECT_FALSE(PlayerData::ProcessValueMax.IsStored());
  EXPECT_NE(Prefs::GetString(Const::KEY_SAVE_UNLOCKSKIN), "{broken");
}

// Read as the first level, it would start the first lesson and the story again.
TEST(PlayerData, AHighestLevelThatIsNotALevelIsMendedFromTheRestOfTheSave) {
  struct Case {
    const char* stored;
    void (*store)();
    /// Whether the public profile is there to tell.
    bool hasProfile;
    int mended;
  };
  // Static, so that the lambdas can use it without a capture and still convert to plain function
  // pointers.
  static constexpr std::string_view kKey = Const::KEY_HIGHEST_LEVEL;
  const Case kCases[] = {
      {"a text", [] { Prefs::SetString(kKey, "abc"); }, true, 101},
      {"a negative", [] { Prefs::SetInt(kKey, -3); }, true, 101},
      {"a real", [] { Prefs::SetFloat(kKey, 3.5F); }, true, 101},
      // The first area cost 11 stars and the second's first two tasks 5; 6 are in hand, and a new
      // player has 2.
      {"a text with no profile", [] { Prefs::SetString(kKey, "abc"); }, false, 1 + 11 + 5 + 6 - 2},
  };
  for (const Case& each : kCases) {
    EXPECT_TRUE(InOwnRun([&] {
      Driver game;
      if (each.hasProfile) {
        UserDataProfile profile;
        profile.level = 101;
        SaveRecord(ProfilePlayerManager::KEY_PROFILE, profile);
      }
      Prefs::SetString("save_chapter", R"({"chapterIndex":1,"progressBuilding":2})");
      PlayerData::Stars.Set(6);
      // Stored after the profile, chapter and stars, but before the game reaches Home, so the
      // mending finds all it can draw on.
      each.store();
      ASSERT_TRUE(Play(game, "until screen Home"));
      EXPECT_EQ(PlayerData::HighestLevel.Get(), each.mended);
      // The value that could not be read is kept under a second key.
      EXPECT_TRUE(Prefs::Has("highest_level.unreadable"));
    })) << each.stored;
  }
}

}  // namespace
}  // namespace roost
