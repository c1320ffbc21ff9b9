/*
 * Drives the skin spin, the crown tutorial and the free skin offer through scripted taps, then
 * checks the stored balances and the skins the birds have. Each test sets its balances first,
 * brings the game to where the popup opens and presses handlers by name. Rewards that take time to
 * reach their balance are checked twice: in the owed record right after the spend, and in the
 * balance after a wait.
 */
#include <gtest/gtest.h>

#include "data/config/game_config.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "framework/popups/popup_manager.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_free_unlock_new_skin.h"
#include "home/collection/popup_gacha_open_bird_skin.h"
#include "home/collection/popup_tutorial_crown.h"
#include "home/screen/ui_home_manager.h"
#include "support/play.h"

namespace roost {
namespace {

/// From the tap on the spin to its buttons: the longest roll, the reveal and the bar.
constexpr double kSpinTime = 7.5;

// The level and flags are set before the home loads. Popups that opened on arrival are discarded
// even if the script failed; the caller learns of a failure through the result.
testing::AssertionResult ArriveHome(Driver& game, int level = 6) {
  PlayerData::HighestLevel.Set(level);
  PlayerData::IsTutorialTaskShown.Set(true);
  GameConfig::MyBirdOpened.Set(true);
  const testing::AssertionResult arrived = Play(game, "until screen Home\n wait 3");
  PopupManager::Instance().DiscardAll();
  return arrived;
}

// Three birds are enough because a spin count below 13 draws from the first three, so whichever is
// drawn already has the skin.
void OwnFirstSkinOfFirstBirds() {
  for (int bird = 0; bird < 3; ++bird) BirdSkinManager::GiveSkin(bird, 1);
}

TEST(SkinSpinPopup, TheFirstIsFreeAndGivesTheFirstSkinOfAFirstBird) {
  Driver game;
  // With no coins at all, a spin that charged anything could not go through.
  PlayerData::TotalCoin.Set(0);
  ASSERT_TRUE(ArriveHome(game));
  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 1\n wait 1.5"));
  ASSERT_TRUE(Play(game, "press PopupProfile.GachaBirdSkin"));
  EXPECT_TRUE(UIHomeManager::Instance().IsGachaSkinBirdShown);
  game.Wait(kSpinTime);

  EXPECT_EQ(PlayerData::TotalCoin.Get(), 0);
  EXPECT_EQ(PlayerData::GachaSkinBirdFirstTime.Get(), 1);
  // The bird is drawn at random, so the three are summed: 1 means that exactly one of them now has
  // the skin.
  int won = 0;
  for (int bird = 0; bird < 3; ++bird)
    won += BirdSkinManager::GetSkinName(bird, true, false) == "Skin1";
  EXPECT_EQ(won, 1);
  ASSERT_TRUE(Play(game, "press PopupGachaOpenBirdSkin.Claim\n wait 1"));
  EXPECT_FALSE(UIHomeManager::Instance().IsGachaSkinBirdShown)
      << "the balance bars would refuse taps for the rest of the visit";
}

TEST(SkinSpinPopup, ADuplicateIsPaidInTokensInTheFrameOfTheSpend) {
  Driver game;
  PlayerData::TotalCoin.Set(1000);
  PlayerData::ShardToken.Set(95);
  PlayerData::GachaSkinBirdFirstTime.Set(1);
  // A free roll does not waive the price here: the coins still fall from 1000 to 800 while this
  // count goes from 2 to 1.
  PlayerData::GachaSkinBirdFreeCount.Set(2);
  ASSERT_TRUE(ArriveHome(game));
  OwnFirstSkinOfFirstBirds();
  ASSERT_TRUE(Play(game, "press ButtonHomeSystem.OnClickButton 1\n wait 1.5"));
  ASSERT_TRUE(Play(game, "press PopupProfile.GachaBirdSkin"));
  // Waiting for the count to move, instead of a fixed time, stops at the frame in which the spin
  // is booked, before the tokens reach their bar.
  game.Until("the reveal", [] { return PlayerData::GachaSkinBirdFirstTime.Get() == 2; });

  EXPECT_EQ(PlayerData::TotalCoin.Get(), 800);
  EXPECT_FALSE(OwedRewards::IsEmpty()) << "the duplicate's tokens are not on record";
  EXPECT_EQ(PlayerData::GachaSkinBirdFreeCount.Get(), 1) << "a free roll covers one whole spin";
  game.Wait(kSpinTime);
  // The duplicate is worth ten tokens: 95 + 10 = 105.
  EXPECT_EQ(PlayerData::ShardToken.Get(), 105);

  // The full bar is traded for a crown on the way out.
  ASSERT_TRUE(Play(game, R"(
    press PopupGachaOpenBirdSkin.Continue
    wait 2
    press PopupGachaOpenBirdSkin.ClosePopup
    wait 1
    press PopupGachaOpenBirdSkin.ClosePopup
    wait 1)"));
  // One hundred tokens buy the crown: 105 - 100 = 5.
  EXPECT_EQ(PlayerData::ShardToken.Get(), 5);
  EXPECT_EQ(PlayerData::Crown.Get(), 1);
  EXPECT_FALSE(PopupGachaOpenBirdSkin::IsOpen());
}

TEST(CrownTutorial, TradesOneHundredTokensForACrownOnClosing) {
  // One closing buys one crown at most: 250 tokens leave 150, not 50. Exactly 100 is enough, and
  // 99 stays untouched.
  for (const auto [tokens, left, crowns] : {std::tuple{250, 150, 1}, {100, 0, 1}, {99, 99, 0}}) {
    ASSERT_TRUE(InOwnRun([&] {
      Driver game;
      PlayerData::ShardToken.Set(tokens);
      ASSERT_TRUE(ArriveHome(game));
      ASSERT_TRUE(Play(game, "open PopupTutorialCrown\n wait 1\n press PopupTutorialCrown.Close"));
      EXPECT_EQ(PlayerData::ShardToken.Get(), left);
      // This runs before the wait, while the crown is paid for but not yet in its balance. With 99
      // tokens nothing was bought, so the record has to be empty.
      EXPECT_EQ(OwedRewards::IsEmpty(), crowns == 0)
          << "the crown is not on record as it is bought";
      game.Wait(4);
      EXPECT_EQ(PlayerData::Crown.Get(), crowns) << tokens;
    }));
  }
}

TEST(FreeSkinOffer, FollowsAWinAtLevelElevenAndGoesHome) {
  Driver game;
  // Exactly the price of the offer, so the purchase takes the balance to 0.
  PlayerData::TotalCoin.Set(200);
  PlayerData::IsTutorialTaskShown.Set(true);
  ASSERT_TRUE(Play(game, R"(
    level 10
    solve
    wait 1
    solve
    until button PopupWin.NextLevel
    press PopupWin.NextLevel
    until popup PopupFreeUnlockNewSkin
    wait 2
    press PopupFreeUnlockNewSkin.UseCoinToGet)"));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 0);
  int given = 0;
  // The offered bird is not fixed, so the first five are searched.
  for (int bird = 0; bird < 5; ++bird)
    given += BirdSkinManager::GetSkinName(bird, true, false) == "Skin1";
  EXPECT_EQ(given, 1);
  EXPECT_TRUE(Play(game, "until screen Home"));
}

// The offer is of a skin that the player lacks, but it may be bought elsewhere while it shows.
TEST(FreeSkinOffer, ASkinOwnedMeanwhileComesAsTokensAndIsPutOn) {
  Driver game;
  PlayerData::AdTicket.Set(1);
  PlayerData::HighestLevel.Set(4);
  ASSERT_TRUE(Play(game, "until loaded\n open PopupFreeUnlockNewSkin\n wait 2"));
  OwnFirstSkinOfFirstBirds();
  // Every bird goes back to skin 0, so a Skin1 found later can only have been put on by the claim.
  for (int bird = 0; bird < 3; ++bird) BirdSkinManager::WearSkin(bird, 0);
  ASSERT_TRUE(Play(game, "press PopupFreeUnlockNewSkin.UseTicket"));
  EXPECT_EQ(PlayerData::AdTicket.Get(), 0);
  EXPECT_FALSE(OwedRewards::IsEmpty()) << "the tokens are not on record";
  int wearing = 0;
  for (int bird = 0; bird < 3; ++bird) {
    const bool wears = BirdSkinManager::GetSkinName(bird, true, false) == "Skin1";
    wearing += wears;
    if (wears) {
      // Both flags are checked because putting on one skin has to take off the other.
      EXPECT_TRUE(BirdSkinManager::GetSkinDatas(bird)[1].isApply);
      EXPECT_FALSE(BirdSkinManager::GetSkinDatas(bird)[0].isApply);
    }
  }
  EXPECT_EQ(wearing, 1);
}

}  // namespace
}  // namespace roost
