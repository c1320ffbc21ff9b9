#include "level/win/popup_win.h"

#include "data/player/player_data.h"
#include "economy/rewards/reward_gain.h"
#include "framework/screens/manager.h"
#include "level/win/win_bird.h"
#include "platform/core/format.h"
#include "support/play.h"

namespace roost {
namespace {

constexpr char kOpenWinPopup[] =
    "level 14\n until board\n open PopupWin\n until button PopupWin.NextLevel";

int QueuedCoins() {
  int coins = 0;
  for (const Debt& queued : RewardGain::RewardGainQueue) {
    if (queued.goods.type == REWARDGAINTYPE::Coins) coins += queued.goods.value;
  }
  return coins;
}

TEST(PopupWin, OnlyTheFirstExitPays) {
  Driver game;
  PlayerData::AdTicket.Set(2);
  ASSERT_TRUE(Play(game, kOpenWinPopup));

  PopupWin& win = PopupWin::Instance();
  win.UseAdTicket();
  win.UseAdTicket();
  win.OnClickHome();
  win.OnRewardReceived(2);

  EXPECT_EQ(QueuedCoins(), 100);
  EXPECT_EQ(PlayerData::AdTicket.Get(), 1);
}

TEST(PopupWin, ARefusedVideoOrTicketLeavesTheExitsWorking) {
  Driver game;
  ASSERT_TRUE(Play(game, kOpenWinPopup));
  ASSERT_TRUE(Play(game, "network off"));

  PopupWin& win = PopupWin::Instance();
  win.WatchToGetBonus();
  win.UseAdTicket();
  EXPECT_EQ(QueuedCoins(), 0);

  win.OnClickHome();
  EXPECT_EQ(QueuedCoins(), 20);
}

// Fading only once the popup had gone would show the emptied board undimmed in between.
TEST(PopupWin, EachExitFadesOutAsThePopupGoes) {
  for (const char* exit : {"OnClickHome", "NextLevel"}) {
    EXPECT_TRUE(InOwnRun([exit] {
      Driver game;
      ASSERT_TRUE(Play(game, kOpenWinPopup));
      ASSERT_FALSE(Manager::IsActiveShield());
      ASSERT_TRUE(Play(game, Format("press PopupWin.{0}\n wait 0.05", exit)));
      EXPECT_TRUE(Manager::IsActiveShield());
    })) << exit;
  }
}

TEST(WinBird, IsOneThatThePlayerHasComeFarEnoughFor) {
  for (const auto& [level, birds] :
       {std::pair{4, 3}, {5, 5}, {14, 5}, {15, 6}, {179, 11}, {180, 12}}) {
    EXPECT_EQ(WinBird::GetBirdProfileID(level), birds) << "level " << level;
  }
}

}  // namespace
}  // namespace roost
