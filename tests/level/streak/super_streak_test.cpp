/*
 * Plays through the streak popup and the retry popup from a home screen with three wins in a row
 * stored. The tests follow the picked boosters, the stored number of wins and the streak's reward,
 * which live in global data and so outlast the popups that change them. The home script has to run
 * first in each test, since it sets the level and the streak before the game has loaded.
 */
#include <gtest/gtest.h>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "level/streak/popup_super_streak.h"
#include "level/streak/super_streack.h"
#include "support/play.h"

namespace roost {
namespace {

/// Arriving offline keeps the automatic offers away.
constexpr char kAtHome[] = R"(
  pref highest_level 31
  pref number_consecutive_wins 3
  network off
  until screen Home
  wait 3
  network on
  press PopupInternetRequired.Close
  wait 1)";

TEST(SuperStreak, PlayLoadsTheLevelWithInfiniteLivesAndNoneInHand) {
  Driver game;
  ASSERT_TRUE(Play(game, kAtHome));
  Live& lives = DataManager::Live();
  // The count is taken once at the start and counted down, so the loop ends whatever each call
  // does to the balance.
  for (int left = lives.CurrentLive(); left > 0; --left) lives.UseLive();
  // Proves that the lives in hand no longer allow play, so the screen change below can only come
  // from the infinite ones.
  ASSERT_FALSE(lives.CanPlay());
  lives.UseInFinityLive(30);

  EXPECT_TRUE(Play(game, R"(
    open PopupSuperStreak
    until button PopupSuperStreak.OnClickPlay
    press PopupSuperStreak.OnClickPlay
    until screen Game)"));
}

TEST(SuperStreak, PicksOutlastTheExplanationAndEndWithThePopup) {
  Driver game;
  ASSERT_TRUE(Play(game, kAtHome));
  // Opened by a direct call, with the waits in the script giving the popup time to come in.
  PopupSuperStreak::Instance().Show(false);
  ASSERT_TRUE(Play(game, R"(
    wait 1
    press BoosterSuperStreakItem.OnClickBooster 0
    press BoosterSuperStreakItem.OnClickBooster 1
    press PopupSuperStreak.OnClickNoti
    until button PopupNotiSuperStreak.Close
    press PopupNotiSuperStreak.Close
    until button PopupSuperStreak.Close
    press BoosterSuperStreakItem.OnClickBooster 0)"));
  // Boosters 0 and 1 were picked, and pressing 0 again after the explanation took it back, leaving
  // one. Had the explanation cleared the picks, that last press would have picked 0 instead.
  EXPECT_EQ(DataManager::SuperStreaks.size(), 1);
  EXPECT_TRUE(DataManager::SuperStreaks.contains(BOOSTERSTREAK::BranchOne));

  ASSERT_TRUE(Play(game, "press PopupSuperStreak.Close\n wait 1"));
  // Picks belong to one showing of the popup, so closing it without playing must not carry them
  // into a later level.
  EXPECT_TRUE(DataManager::SuperStreaks.empty());
}

TEST(SuperStreak, AVideoKeepsAllButOneStepAndAPlainRetryNone) {
  Driver game;
  ASSERT_TRUE(Play(game, kAtHome));
  // The streak starts at 3 and the video saves all but one step, so the popup promises 2 and the
  // stored value must agree. The long wait lets the placeholder video reach the point where it can
  // be closed.
  ASSERT_TRUE(Play(game, R"(
    level 31
    until button PopupLevelTarget.Close
    press PopupLevelTarget.Close
    until board
    open PopupRetry
    until button PopupRetry.OnClickKeepST
    expect text "Super Streak at 2!"
    press PopupRetry.OnClickKeepST
    wait 12
    press PlaceholderAd.Close
    wait 3
    expect pref number_consecutive_wins 2)"));
  // Asserted, not just expected, because the next two lines dereference it.
  ASSERT_TRUE(DataManager::SuperStreackConsecutive);
  EXPECT_TRUE(DataManager::SuperStreackConsecutive->movesAnywhere);
  EXPECT_EQ(DataManager::SuperStreackConsecutive->Amount, 1);

  // Follows on from the kept streak of 2, so reaching 0 shows a real loss and not a streak that
  // was empty already.
  ASSERT_TRUE(Play(game, R"(
    open PopupRetry
    until button PopupRetry.OnClickJustRetry
    press PopupRetry.OnClickJustRetry
    expect pref number_consecutive_wins 0)"));
  // The reward has to go together with the streak, or the next attempt would still start with it.
  EXPECT_FALSE(DataManager::SuperStreackConsecutive);
}

}  // namespace
}  // namespace roost
