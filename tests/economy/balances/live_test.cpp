/*
 * Checks how lives are spent and come back, one every 15 minutes up to a full 8. The fixture fixes
 * the clock at 10:00 and a level where lives cost something; tests then shift the clock and run a
 * moment so that Live notices.
 */
#include "economy/balances/live.h"

#include <gtest/gtest.h>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "support/scene.h"

namespace roost {
namespace {

class Lives : public testing::Test {
 protected:
  Lives() {
    WallClock::Set({2025, 3, 5, 10, 0, 0});
    PlayerData::HighestLevel.Set(Live::kFirstPaidLevel);
  }

  // Must run before DataManager::Live() is first asked for, so that it starts from these values.
  static void Store(int lives, const std::string& nextLife) {
    Prefs::SetInt("UPDATE_LIVE_BASE_131", 1);
    Prefs::SetInt("currentLive", lives);
    Prefs::SetString("nextLiveTime", nextLife);
    Prefs::SetString("lastLiveTime", "3/5/2025 9:05:00 AM");
  }

  static void PassMinutes(double minutes) {
    WallClock::Shift(minutes * 60);
    RunFor(0.05);
  }
};

TEST_F(Lives, ComeBackWhileTheGameIsClosed) {
  // Lives were due at 9:20, 9:35 and 9:50, so 2 becomes 5, and the next is five minutes off at
  // 10:05.
  Store(2, "3/5/2025 9:20:00 AM");
  EXPECT_EQ(DataManager::Live().CurrentLive(), 5);
  EXPECT_EQ(DataManager::Live().RealTimeLive(), "05:00");
  EXPECT_EQ(Prefs::GetInt("currentLive"), 5);
}

TEST_F(Lives, ComeBackInPlayWithinATenthOfASecond) {
  Store(7, "3/5/2025 10:00:01 AM");
  Live& live = DataManager::Live();
  RunFor(0.9);
  EXPECT_EQ(live.CurrentLive(), 7);
  RunFor(0.25);
  EXPECT_EQ(live.CurrentLive(), 8);
}

TEST_F(Lives, AnUnreadableDateCountsAsNow) {
  Store(2, "soon");
  EXPECT_EQ(DataManager::Live().RealTimeLive(), "00:00");
  PassMinutes(1);
  EXPECT_EQ(DataManager::Live().CurrentLive(), 3);
}

TEST_F(Lives, OnlyTheFirstOneSpentStartsTheClock) {
  Live& live = DataManager::Live();
  live.UseLive();
  PassMinutes(10);
  // Spent at 10:10, this one leaves the clock of the first alone, so a life still returns at
  // 10:15.
  live.UseLive();
  EXPECT_EQ(Prefs::GetInt("currentLive"), 6);
  PassMinutes(5);
  EXPECT_EQ(live.CurrentLive(), 7);
  PassMinutes(600);
  // The lives are full again by now, so one more does not go past 8.
  live.UpdateNumLive(1);
  EXPECT_EQ(live.CurrentLive(), 8);
  live.UpdateMaxLiveNumber(10);
  EXPECT_EQ(live.CurrentLive(), 10);
}

TEST_F(Lives, AreFreeEarlyOnAndWhileInfinite) {
  Live& live = DataManager::Live();
  PlayerData::HighestLevel.Set(Live::kFirstPaidLevel - 1);
  live.UseLive();
  PlayerData::HighestLevel.Set(Live::kFirstPaidLevel);
  live.UseInFinityLive(30);
  // The two spans add up to 61 minutes, so at 60 a life is still free and at 61 it costs one.
  live.UseInFinityLive(31);
  EXPECT_EQ(live.RealTimeInfinity(), "01:01:00");
  PassMinutes(60);
  live.UseLive();
  EXPECT_TRUE(live.IsFullLive());
  PassMinutes(1);
  live.UseLive();
  EXPECT_EQ(live.CurrentLive(), 7);
}

}  // namespace
}  // namespace roost
