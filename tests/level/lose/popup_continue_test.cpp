/*
 * Drives a started level into its two ways of losing, by spent moves and by lack of room, and
 * checks what each way back costs and restores. The fixture's helpers bring the popup up and then
 * confirm that play has resumed; the tests set coins, boosters or lives beforehand and read the
 * balances afterwards. Balances and the board are shared global state, while button presses go
 * through the scripted driver. The last test stands apart from the fixture, because it must write
 * a stored value before its level loads.
 */
#include "level/lose/popup_continue.h"

#include <limits>
#include <string>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "level/board/game_manager.h"
#include "level/lose/popup_retry_confirm.h"
#include "platform/core/format.h"
#include "support/play.h"

namespace roost {
namespace {

class ContinueTest : public testing::Test {
 protected:
  // Each test starts on a loaded board, so one attempt at the level has already been counted
  // before its body runs.
  void SetUp() override { ASSERT_TRUE(Play(game, "level 13\n until board")); }

  // Overwrites the move counter instead of playing, then waits for the revive button. A positive
  // argument puts the counter past the limit, as 2 does with LimitMoves + 2.
  void SpendMoves(int beyondBudget = 0) {
    Board().SetMoved(Board().LimitMoves + beyondBudget);
    ASSERT_TRUE(Play(game, "until button PopupContinue.Revise"));
  }
  void LoseForLackOfRoom() {
    Board().ShowPopupOutOfMove(0, false, 0, LoseType::GameOver);
    ASSERT_TRUE(Play(game, "until button PopupContinue.KeepPlaying\n wait 0.5"));
  }
  // Waits out the closing popup first. Being back on the board is not enough: the lost flag and
  // the pause must be cleared too, or play would stay blocked.
  void ExpectPlayingOn() {
    EXPECT_TRUE(Play(game, "wait 3\n until board"));
    EXPECT_EQ(Board().StateGame(), StateGame::PLAYING);
    EXPECT_FALSE(Board().IsLose());
    EXPECT_FALSE(Board().IsPause);
  }
  // Takes the branch count before losing, so that a repeated call measures just its own gain of
  // one.
  void ExpectExtraBranchFrom(const std::string& presses) {
    const std::size_t branches = Board().Branches.size();
    LoseForLackOfRoom();
    ASSERT_TRUE(Play(game, presses));
    ExpectPlayingOn();
    EXPECT_EQ(Board().Branches.size(), branches + 1);
  }
  static GameManager& Board() { return GameManager::Instance(); }

  Driver game;
};

// The counter starts two past the limit, yet five moves must be left after paying, so the
// overdraft is not taken out of the purchase. The first press must fail, as this popup offers no
// such button here.
TEST_F(ContinueTest, BoughtMovesComeInFullAndNoTimeIsOnSale) {
  PlayerData::TotalCoin.Set(1000);
  SpendMoves(2);
  EXPECT_FALSE(Play(game, "press PopupContinue.OnClickAddNumberLimit"));
  ASSERT_TRUE(Play(game, "press PopupContinue.Revise"));

  ExpectPlayingOn();
  EXPECT_EQ(Board().LimitMoves - Board().Moved(), 5);
}

TEST_F(ContinueTest, TheReviveGetsDearerUpToALimit) {
  // Coins are put back to 1000 each round, so the balances read 800, 700, 600 and 600. The
  // repeated 400 shows that the price stops rising.
  for (const int price : {200, 300, 400, 400}) {
    PlayerData::TotalCoin.Set(1000);
    SpendMoves();
    ASSERT_TRUE(Play(game, "press PopupContinue.Revise\n wait 2.5"));
    EXPECT_EQ(PlayerData::TotalCoin.Get(), 1000 - price);
  }
}

TEST_F(ContinueTest, TooFewCoinsBuyNothing) {
  // One coin short of the first price of 200.
  PlayerData::TotalCoin.Set(199);
  SpendMoves();
  ASSERT_TRUE(Play(game, "press PopupContinue.Revise\n wait 1"));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 199);
  EXPECT_TRUE(Board().IsLose());
}

// Each loss is paid from the first means still available. The booster goes from 1 to 0 with the
// 400 coins untouched, then 360 coins are taken, and the 40 left are too few for a third branch,
// so a video pays for it.
TEST_F(ContinueTest, AnExtraBranchCostsABoosterThenCoinsThenAVideo) {
  PlayerData::BranchNumber.Set(1);
  PlayerData::TotalCoin.Set(400);

  ExpectExtraBranchFrom("press ContinuePopupClick.ClickBtnInPopup");
  EXPECT_EQ(PlayerData::BranchNumber.Get(), 0);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 400);

  ExpectExtraBranchFrom("press ContinuePopupClick.ClickBtnInPopup");
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 40);

  ExpectExtraBranchFrom(
      "press ContinuePopupClick.ClickBtnInPopup\n wait 8\n press PlaceholderAd.Close");
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 40);
}

TEST_F(ContinueTest, AReplayIsOfferedWithInfiniteLivesAndNoneInHand) {
  while (DataManager::Live().CurrentLive() > 0) DataManager::Live().UseLive();
  // Infinite lives leave the count in hand at zero, so a check of that count alone would refuse
  // the replay.
  DataManager::Live().UseInFinityLive(10);
  ASSERT_EQ(DataManager::Live().CurrentLive(), 0);

  ASSERT_TRUE(Play(game, R"(
    until button GameManager.Replay
    press GameManager.Replay
    until button PopupContinue.Replay
    press PopupContinue.Replay
    wait 3)"));
  // Loading the level was the first attempt and the replay is the second.
  EXPECT_EQ(PlayerData::TotalAttempt.Get(), 2);
}

TEST_F(ContinueTest, ARetryNeedsALifeUnlessLivesAreInfinite) {
  while (DataManager::Live().CurrentLive() > 0) DataManager::Live().UseLive();
  ASSERT_TRUE(Play(game, "open PopupRetryConfirm\n press PopupRetryConfirm.Retry\n wait 3"));
  // Still the attempt from the fixture: without a life the retry starts nothing.
  EXPECT_EQ(PlayerData::TotalAttempt.Get(), 1);

  DataManager::Live().UseInFinityLive(10);
  PopupRetryConfirm::Instance().Retry();
  game.Wait(3);
  EXPECT_EQ(PlayerData::TotalAttempt.Get(), 2);
}

TEST(ContinueWarnings, AStreakPastTheWheelsTargetReadsAsFullUpToTheStoredLimit) {
  // Each streak gets a run of its own, because the stored amount has to be in place before the
  // level is loaded. The largest int checks that the display copes with the end of the range.
  for (const int streak : {26, std::numeric_limits<int>::max()})
    ASSERT_TRUE(InOwnRun([streak] {
      Driver game;
      ASSERT_TRUE(Play(game, Format(R"(
      pref KEY_EVENT_LUCKY_WHEEL_CURRENT_AMOUNT {0}
      level 31
      until button PopupLevelTarget.Close
      press PopupLevelTarget.Close
      until board
      press GameManager.Home
      until button PopupContinue.Home
      press PopupContinue.Home
      press PopupContinue.Home)",
                                    streak)));
      // The target stands on both sides of the slash, so the streak itself must not show through
      // as the first number.
      const std::string full = Format("{0}/{0}", LuckyWheelDataManager::GetTarget());
      EXPECT_TRUE(Play(game, "expect text " + full)) << streak;
    }));
}

}  // namespace
}  // namespace roost
