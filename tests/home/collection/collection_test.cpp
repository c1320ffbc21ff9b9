/*
 * Plays the collection screens as a player would, from the shelf of birds to buying, wearing and
 * taking off skins. Most tests set PlayerData first, then call OpenCollection and OpenBird, and
 * after that send Play a script of steps, which fails if a step cannot be done. Results are read
 * from the skin record, the balances and the labels on screen. Purchases are checked twice: at
 * once, since the record must not wait for animations, and after a pause, when the page must have
 * caught up. The store tests also cover a run that ends before the store answers.
 */
#include <gtest/gtest.h>

#include "data/config/const.h"
#include "data/config/game_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/owed_rewards.h"
#include "framework/popups/popup_manager.h"
#include "home/collection/bird_skin.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/popup_bird_skin_manager.h"
#include "home/collection/popup_free_unlock_new_skin.h"
#include "home/collection/popup_profile.h"
#include "home/collection/popup_tut_tab_skin_unique.h"
#include "home/collection/popup_tutorial_unlock_skin.h"
#include "home/collection/profile_data_so.h"
#include "home/screen/ui_home_manager.h"
#include "level/win/win_bird.h"
#include "platform/core/format.h"
#include "platform/outside/store/store_ledger.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "support/outside.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

/// Longer than any hide, flight or pay-out.
constexpr double kSettle = 4;

SkinData& Skin(int bird, int skin) { return BirdSkinManager::GetSkinDatas(bird).at(skin); }

// Adds up the worn flags. The tests expect exactly 1: two would make the worn skin ambiguous, and
// none would leave the bird without even its default.
int WornSkins(int bird) {
  int worn = 0;
  for (const SkinData& skin : BirdSkinManager::GetSkinDatas(bird)) worn += skin.isApply;
  return worn;
}

/// At home with the collection open, past the lessons of the first visits.
testing::AssertionResult OpenCollection(Driver& game, int level = 6) {
  // These values are set before the home screen arrives, because they decide which lessons open
  // there.
  PlayerData::HighestLevel.Set(level);
  PlayerData::IsTutorialTaskShown.Set(true);
  GameConfig::MyBirdOpened.Set(true);
  const testing::AssertionResult arrived = Play(game, "until screen Home\n wait 3");
  if (!arrived) return arrived;
  // Popups that opened on arrival could cover the button pressed next.
  PopupManager::Instance().DiscardAll();
  return Play(game, "press ButtonHomeSystem.OnClickButton 1\n wait 1.5");
}

testing::AssertionResult OpenBird(Driver& game, int bird) {
  return Play(game, "press PopupProfile.ShowProfileBird " + std::to_string(bird) + "\n wait 1");
}

// A gift of a skin the player owns would be no gift.
TEST(FreeSkinOffer, OffersOnlyABirdThatLacksTheSkinAndNothingOnceAllHaveIt) {
  Driver game;
  PlayerData::HighestLevel.Set(31);
  PlayerData::IsTutorialTaskShown.Set(true);
  GameConfig::MyBirdOpened.Set(true);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 3"));
  PopupManager::Instance().DiscardAll();
  const int birds = WinBird::GetBirdProfileID(PlayerData::HighestLevel.Get());
  // A bird in the middle is left without the skin, so an offer that simply takes the first or last
  // bird fails.
  const int lacking = birds / 2;
  for (int bird = 0; bird < birds; ++bird) {
    if (bird != lacking) BirdSkinManager::GiveSkin(bird, 1);
  }
  const std::string offered = ProfileDataSO::Instance().Row(lacking).ShownSkinName(1);
  // Six openings, so that one lucky pick is not enough to pass.
  for (int opening = 0; opening < 6; ++opening) {
    PopupFreeUnlockNewSkin::Instance().Open();
    ASSERT_TRUE(Play(game, "until button PopupFreeUnlockNewSkin.Close\n wait 1.5"));
    EXPECT_TRUE(Play(game, Format("expect text \"{0}\"", offered))) << "opening " << opening;
    ASSERT_TRUE(Play(game, "press PopupFreeUnlockNewSkin.Close\n wait 1"));
  }

  BirdSkinManager::GiveSkin(lacking, 1);
  bool isGoneOn = false;
  // With nothing to offer the popup stays shut, but the callback must still run, or whatever waits
  // for it would never go on.
  PopupFreeUnlockNewSkin::Instance().Open([&] { isGoneOn = true; });
  ASSERT_TRUE(Play(game, "wait 1"));
  EXPECT_FALSE(PopupFreeUnlockNewSkin::IsOpen());
  EXPECT_TRUE(isGoneOn);
}

TEST(SkinPurchase, CostsOneCrownPerStepOfRarity) {
  for (const auto [skin, crowns] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}}) {
    EXPECT_EQ(PopupBirdSkinManager::GetSkinCost(skin), crowns) << skin;
  }
}

TEST(SkinPurchase, TakesExactlyThePriceAndWearsTheSkinAtOnce) {
  Driver game;
  PlayerData::Crown.Set(3);
  ASSERT_TRUE(OpenCollection(game));
  // Cleared first, so the worn flag checked below can come only from the purchase.
  Skin(0, 3).isApply = false;
  ASSERT_TRUE(OpenBird(game, 0));
  // The number is a place on the tab, counted from 0 without the default skin. Place 2 is
  // therefore skin 3, which costs exactly the 3 crowns given above.
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 2\n wait 1"));
  ASSERT_TRUE(Play(game, "press PopupBirdSkinManager.BuyWithShard"));
  // In the frame of the payment, before anything is shown.
  EXPECT_EQ(PlayerData::Crown.Get(), 0);
  EXPECT_TRUE(Skin(0, 3).isBought && Skin(0, 3).isApply);
  EXPECT_EQ(BirdSkinManager::GetSkinName(0, true, false), "Skin3");
  EXPECT_EQ(WornSkins(0), 1);

  // The record was right at once; the page gets time to finish its effects before its buttons are
  // checked.
  game.Wait(kSettle);
  EXPECT_FALSE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 2"))
      << "the bought skin still offers its buy button";
  EXPECT_TRUE(Play(game, "until button ProfileBirdManager.Unequid"));
}

// Looks only at active labels and compares the whole text, so a name inside a longer sentence does
// not count.
bool Shows(const std::string& text) {
  for (const Label* label : Stage::Root().FindAll<Label>()) {
    if (label->GetNode().IsActive() && label->PlainText() == text) return true;
  }
  return false;
}

TEST(SkinPurchase, NamesTheBirdInThePlayersLanguageAndTracksTheStoredName) {
  Driver game({.language = "JA"});
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  EXPECT_TRUE(Shows("ビクター"));
  EXPECT_TRUE(Shows("恐れ知らずのリーダー"));

  // Created after the bird's page is open, so only calls made from here on are looked at.
  const ServiceSpy spy;
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 2\n wait 1"));
  EXPECT_TRUE(Shows("キャプテン・ビクター"));
  EXPECT_FALSE(Shows("Captain Victor"));
  std::vector<std::string> viewed;
  for (const Json& event : spy.Calls(Service::Analytics, "LogEvent")) {
    if (event["name"] == "skin_view") viewed.push_back(event["parameters"]["skin_name"].AsString());
  }
  // Comparing the whole list also proves that the view was tracked once, not twice.
  EXPECT_EQ(viewed, std::vector<std::string>{"Captain Victor"});
}

TEST(SkinPurchase, ACrownShortSpendsNothingAndExplainsHowToEarnThem) {
  Driver game;
  PlayerData::Crown.Set(1);
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  // Place 1 is skin 2, which costs 2 crowns, one more than the player has.
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 1\n wait 1"));
  ASSERT_TRUE(
      Play(game, "press PopupBirdSkinManager.BuyWithShard\n until popup PopupTutorialUnlockSkin"));
  EXPECT_EQ(PlayerData::Crown.Get(), 1);
  EXPECT_FALSE(Skin(0, 2).isBought);
}

TEST(SkinShelf, MovesTheWornMarkAndTakesItOffAgain) {
  Driver game;
  ASSERT_TRUE(OpenCollection(game));
  for (int skin : {2, 3}) BirdSkinManager::BuySkinBird(Skin(1, skin));
  // Skin 3 starts as the worn one, so putting on skin 2 has to take the mark away from it.
  BirdSkinManager::WearSkin(1, 3);
  ASSERT_TRUE(OpenBird(game, 1));

  // Skin 2 is the only one that can be put on.
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ApplySkin\n wait 0.5"));
  EXPECT_TRUE(Skin(1, 2).isApply);
  EXPECT_FALSE(Skin(1, 3).isApply);
  EXPECT_EQ(BirdSkinManager::GetSkinName(1, true, false), "Skin2");
  // The choice must be in the stored text too, or it would be lost at the next start.
  EXPECT_EQ(Prefs::GetString(Const::KEY_SAVE_UNLOCKSKIN).find(R"("nameSkin":"Skin2")") !=
                std::string::npos,
            true);

  ASSERT_TRUE(Play(game, "press ProfileBirdManager.Unequid\n wait 0.5"));
  // Taking a skin off puts the default back on, so the bird still wears exactly one.
  EXPECT_EQ(BirdSkinManager::GetSkinName(1, true, false), kDefaultSkin);
  EXPECT_TRUE(Skin(1, 0).isApply);
  EXPECT_EQ(WornSkins(1), 1);
  EXPECT_EQ(PopupProfile::Instance().skinNameCurrent,
            PopupProfile::Instance().birdSkin.front()->ShownName())
      << "the page still names the skin taken off";
}

TEST(SkinShelf, ShowsOnlyTheSkinsThatTheTableNames) {
  Driver game;
  PlayerData::HighestLevel.Set(6);
  BirdSkinManager::Load();
  // A record from elsewhere may hold more skins than the table knows.
  for (int extra = 6; extra < 9; ++extra) BirdSkinManager::AddBirdSkinData(4, {extra, true, false});
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 4));
  // The record now also holds skins 6 to 8, but the shelf is built from the table, which names
  // five for this bird.
  EXPECT_EQ(std::ssize(PopupProfile::Instance().birdSkin), 5);
  // The second tab must open as well, in spite of the extra entries.
  EXPECT_TRUE(Play(game, "press ProfileBirdManager.OnClickChangeTab 1\n wait 1"));
}

TEST(SkinShelf, PreviewsTheLastSkinAgainWhenTheBirdIsReopened) {
  Driver game;
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 2));
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowSkinBird 2\n wait 0.5"));
  ASSERT_TRUE(Play(game, "expect text \"Pirate Billy\""));
  ASSERT_TRUE(Play(game, "press PopupProfile.CloseSkinBird\n wait 0.5"));
  ASSERT_TRUE(OpenBird(game, 2));
  // The same place is chosen as before closing. If the page still took it for the current choice,
  // the preview would not be shown again.
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowSkinBird 2\n wait 0.5"));
  EXPECT_TRUE(Play(game, "expect text \"Pirate Billy\""));
  EXPECT_EQ(PopupProfile::Instance().skinNameCurrent, "Pirate Billy");
}

TEST(SkinShelf, WearsASeasonalSkinBoughtWithCandyAtOnce) {
  // The clock is set to December because the skin is sold for seasonal candy.
  Driver game({.now = "2023-12-20T10:00:00"});
  PlayerData::CandyChristMas.Set(100);
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  ASSERT_TRUE(Play(game,
                   "press ProfileBirdManager.OnClickChangeTab 1\n"
                   " until button PopupTutTabSkinUnique.Close\n press PopupTutTabSkinUnique.Close\n"
                   " wait 1\n press ProfileBirdManager.ShowPopupUnlock 1\n"
                   " until button PopupSantaVictorPack.OnBuySantaVictor\n"
                   " press PopupSantaVictorPack.OnBuySantaVictor\n wait 2"));
  // The price was all 100 candies given above.
  EXPECT_EQ(PlayerData::CandyChristMas.Get(), 0);
  EXPECT_TRUE(Skin(0, 5).isBought && Skin(0, 5).isApply);
  EXPECT_EQ(PopupProfile::Instance().skinNameCurrent, "Santa Victor");
  EXPECT_FALSE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 1"))
      << "the bought skin still offers its buy button";
  EXPECT_TRUE(Play(game, "until button ProfileBirdManager.Unequid"));
}

TEST(SkinShelf, HintsAtTheUniqueTabTheFirstTimeItIsChosen) {
  Driver game;
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  ASSERT_TRUE(Play(
      game, "press ProfileBirdManager.OnClickChangeTab 1\n until popup PopupTutTabSkinUnique"));
  // False means the hint has been shown and is no longer due.
  EXPECT_FALSE(DataManager::UserTutorialData.isShowTutUnique);
  ASSERT_TRUE(Play(
      game,
      "press PopupTutTabSkinUnique.Close\n wait 1\n press ProfileBirdManager.OnClickChangeTab 0"));
  // The other tab was chosen in between, so this is a real change of tab and would open the hint
  // if it were still due.
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.OnClickChangeTab 1\n wait 1"));
  EXPECT_FALSE(PopupTutTabSkinUnique::IsOpen());
  EXPECT_TRUE(Play(game, "until button ProfileBirdManager.ShowPopupUnlock"));
}

/// Which skin a store purchase is for is known from its start, whenever the store answers.
TEST(SkinStorePurchase, GivesTheSkinOnceWhenTheStoreAnswersAtTheNextStart) {
  // Both runs below use this folder, so the second finds what the first had saved.
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(OpenCollection(game));
    ASSERT_TRUE(OpenBird(game, 1));
    ASSERT_TRUE(Play(game, "press ProfileBirdManager.OnClickChangeTab 1\n wait 1"));
    ASSERT_TRUE(Play(game, "press PopupTutTabSkinUnique.Close\n wait 1"));
    // Place 0 on this tab is skin 4, the one the second run expects.
    ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 0\n wait 1"));
    ASSERT_TRUE(Play(game, "press PopupBirdSkinManager.BuyWithStore\n wait 0.1"));
    // Ends the run while the purchase is still unanswered.
    KillRun();
  }));
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    // The sale arrives before the home screen, and its product id does not say which bird or skin
    // was chosen. That must come from what the first run saved.
    StoreLedger::Charge("IAPManager", {.id = "unlock_bird_unique_1"});
    ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
    EXPECT_TRUE(Skin(1, 4).isBought && Skin(1, 4).isApply);
    EXPECT_EQ(WornSkins(1), 1);
    // The sale must be confirmed once the skin is given, or it would stay open in the ledger.
    EXPECT_TRUE(StoreLedger::Unconfirmed("IAPManager").empty());

    // A second sale that nothing started gives nothing more.
    const int owned = BirdSkinManager::userDataBirdSkin.GetSkinNumberUnlock();
    StoreLedger::Charge("IAPManager", {.id = "unlock_bird_unique_1"});
    game.Wait(1);
    EXPECT_EQ(BirdSkinManager::userDataBirdSkin.GetSkinNumberUnlock(), owned);
  }));
}

TEST(SkinStorePurchase, GivesTheSkinWhileThePopupIsOpenAndClosesIt) {
  Driver game;
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  ASSERT_TRUE(Play(game, "press ProfileBirdManager.ShowPopupUnlock 2\n wait 1"));
  // Here the store answers while the popup is open, so the skin must arrive without a restart.
  ASSERT_TRUE(
      Play(game, "press PopupBirdSkinManager.BuyWithStore\n press LocalStore.Buy\n wait 0.2"));
  // Checked before the long wait, because the record may not depend on the closing animation.
  EXPECT_TRUE(Skin(0, 3).isBought && Skin(0, 3).isApply);
  game.Wait(kSettle);
  EXPECT_FALSE(PopupBirdSkinManager::IsOpen());
  EXPECT_TRUE(Play(game, "until button ProfileBirdManager.Unequid"));
}

TEST(FirstMeeting, PaysAFifthOfTheBaseRewardAndMeetsTheBirdForGood) {
  Driver game;
  // Starting from 0, the final 10 coins can come only from this claim. They are a fifth of a base
  // reward of 50.
  PlayerData::TotalCoin.Set(0);
  ASSERT_TRUE(OpenCollection(game));
  ASSERT_TRUE(OpenBird(game, 0));
  ASSERT_TRUE(Play(
      game, "press PopupProfile.ShowPopupAttention\n wait 1\n press PopupAttention.JustClaim"));
  // The bird counts as met in the frame of the claim, before the coins arrive.
  EXPECT_TRUE(BirdSkinManager::userDataBirdSkin.GetBirdData(0).IsClicked);
  EXPECT_FALSE(OwedRewards::IsEmpty()) << "the coins are not on record in the frame of the claim";
  // The balance is read only after the pay-out has had time to end.
  game.Wait(kSettle);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 10);

  ASSERT_TRUE(Play(game, "press PopupProfile.CloseSkinBird\n wait 0.5"));
  ASSERT_TRUE(OpenBird(game, 1));
  // Bird 1 is closed without claiming, and this visit alone must be enough to count as met.
  ASSERT_TRUE(Play(game, "press PopupProfile.CloseSkinBird\n wait 0.5"));
  ASSERT_TRUE(OpenBird(game, 1));
  EXPECT_FALSE(PopupProfile::Instance().FirstMeetingObj().IsActive())
      << "a bird met once, reward or not, is greeted again";
}

}  // namespace
}  // namespace roost
