/*
 * Plays the coin chest, the worm bar and the free chest in a running game and checks what they
 * pay. The bar tests hang a bar in the main screen, feed it and wait out its fill before reading
 * the stored balance. The free chest tests drive its popup by script, so double taps, ads and the
 * clock take part.
 */
#include <gtest/gtest.h>

#include "data/config/game_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/quiet_home.h"
#include "economy/rewards/chests/process_claim_coin.h"
#include "economy/rewards/chests/process_gift_coin_data.h"
#include "economy/rewards/chests/process_toot.h"
#include "economy/rewards/free_coins/free_chest.h"
#include "platform/layout/template.h"
#include "platform/scene/screens.h"

namespace roost {
namespace {

TEST(CoinChest, FillsByTheTableAndStaysOnItsLastEntry) {
  Driver game;
  ReachQuietHome(game);
  auto& bar = Template("economy/coin_chest_bar").Instantiate<ProcessClaimCoin>(*Screens::Main());
  const Label& label = *bar.GetNode().Find("processText")->Get<Label>();
  const auto& table = ProcessGiftCoinData::Instance();
  const int last = table.MaxProcess() - 1;

  bar.InitPopupWin(true);
  EXPECT_EQ(label.Text(), Format("0/{0}", table.MaxValue.front()));
  game.Wait(1.2);

  // Each pair is the index to fill and the index whose goal must follow. Index 0 moves on to 1,
  // while the last one, and one 7 past the end, keep their own goal.
  for (const auto [index, next] : {std::pair{0, 1}, {last, last}, {last + 7, last + 7}}) {
    Prefs::SetInt("Process_gift_Value_max", index);
    PlayerData::ProcessCurrentValue.Set(table.Threshold(index));
    bar.InitPopupWin(true);
    game.Wait(1.2);
    EXPECT_EQ(label.Text(), Format("{0}/{0}", table.Threshold(index)));
    EXPECT_EQ(PlayerData::ProcessCurrentValue.Get(), 0);
    EXPECT_EQ(table.Threshold(PlayerData::ProcessValueMax.Get()), table.Threshold(next));
  }
}

TEST(WormLoot, KeepsWhatGoesBeyondTheGoal) {
  Driver game;
  ReachQuietHome(game);
  auto& bar = Template("economy/worm_bar").Instantiate<ProcessToot>(*Screens::Main());
  // The goal is 10 and the count carries over between passes: 8 stays 8, 8 + 3 = 11 leaves 1, and
  // 1 + 9 = 10 leaves 0.
  for (const auto [added, kept] : {std::pair{8, 8}, {3, 1}, {9, 0}}) {
    bar.SetProcess(added);
    game.Wait(1.2);
    EXPECT_EQ(DataManager::userDataLoot.Worms, kept);
  }
}

TEST(FreeChest, PaysOnceAnHour) {
  Driver game;
  // Written before the home screen is reached; a time that cannot be parsed must count as a chest
  // ready to open.
  Prefs::SetString("TIME_NEXT_OPEN_COIN_REWARD", "unreadable");
  ReachQuietHome(game);
  EXPECT_TRUE(GameConfig::HasNotiCoinReward);
  // The second press must not pay again: 100 coins at the start and one payment of 10 make 110.
  ASSERT_TRUE(Play(game, R"(
      open PopupCoinReward
      until button PopupCoinReward.Claim
      press PopupCoinReward.Claim
      press PopupCoinReward.Claim
      wait 0.8
      expect text 59:59
      wait 2
      expect pref TotalCoin 110)"));
  EXPECT_FALSE(GameConfig::HasNotiCoinReward);
  EXPECT_FALSE(FreeChest::CanOpenChest());
  // 4000 seconds exceed the hour's 3600, so the countdown has run out.
  EXPECT_TRUE(Play(game, "clock 4000\n wait 1.1\n expect text 00:00"));
  EXPECT_TRUE(FreeChest::CanOpenChest());
}

TEST(FreeChest, ItsVideoUsesUpTheAllowance) {
  Driver game;
  ReachQuietHome(game);
  // One video is left. It pays 50 on top of 100, and the next press earns only a notice.
  EXPECT_TRUE(Play(game, R"(
      pref ads_free_coins 1
      open PopupCoinReward
      until button PopupCoinReward.WatchVideo
      press PopupCoinReward.WatchVideo
      wait 8
      press PlaceholderAd.Close
      wait 3
      expect pref TotalCoin 150
      open PopupCoinReward
      until button PopupCoinReward.WatchVideo
      press PopupCoinReward.WatchVideo
      wait 1
      expect text "AD 0/5")"));
  EXPECT_TRUE(Noti::Instance().IsNotiShowing());
}

}  // namespace
}  // namespace roost
