/*
 * Plays through the refill of lives, the gift popup and the automatic offers, from the tap to the
 * goods arriving. Tests that grant something take a Wallet beforehand and compare what was gained.
 * A pay-out takes time on screen, so scripts wait before they check. Others set the player's
 * record directly and ask AutoOffer what it would give.
 */
#include "data/config/game_config.h"
#include "data/language/game_language.h"
#include "data/player/user_data.h"
#include "economy/offers/auto_offer.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "economy/rewards/free_coins/free_chest.h"
#include "economy/store/store_fixture.h"
#include "platform/ui/label.h"
#include "support/temp_folder.h"

namespace roost {

namespace {

using enum EnumGiftAwayType;

// Ends only if UseLive really takes a life, so the player must be at a level where lives cost
// something and have no infinite lives running.
void LoseAllLives() {
  while (DataManager::Live().CurrentLive() > 0) DataManager::Live().UseLive();
}

TEST(LivesRefill, TakesAVideoOrExactlyItsPrice) {
  Driver game;
  // One coin short of the refill's price of 600, so pressing Refill leads to another popup instead
  // of filling the lives.
  PlayerData::TotalCoin.Set(599);
  // With stars to spend, the task list would open after the pay-out.
  PlayerData::Stars.Set(0);
  ArriveHome(game);
  LoseAllLives();
  ASSERT_TRUE(Play(game, R"(
    press HomeManager.OnPlayGame
    until button PopupLiveRefill.Refill
    press PopupLiveRefill.Refill
    until button PopupNonStopPlaying.Close
    press PopupNonStopPlaying.Close
    until button PopupLiveRefill.WatchToGetLive
    press PopupLiveRefill.WatchToGetLive
    wait 8
    press PlaceholderAd.Close
    wait 0.5
    until button HomeManager.OnPlayGame)"));
  EXPECT_EQ(DataManager::Live().CurrentLive(), 1);
  EXPECT_EQ(PlayerData::AdsMoreLive.Get(), 4);

  // This makes exactly 600; the refill takes all of it.
  PlayerData::TotalCoin.Add(1);
  ASSERT_TRUE(Play(
      game,
      "open PopupLiveRefill\n until button PopupLiveRefill.Refill\n press PopupLiveRefill.Refill"));
  EXPECT_TRUE(DataManager::Live().IsFullLive());
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 0);
}

TEST(Gift, OfCoinsGrowsWithTheBalance) {
  Driver game;
  // The balances sit on both sides of each step: up to 50 gives 50, up to 100 gives 100, and
  // anything above gives 150.
  for (const auto [balance, gift] :
       {std::pair{0, 50}, {50, 50}, {51, 100}, {100, 100}, {101, 150}, {9000, 150}}) {
    PlayerData::TotalCoin.Set(balance);
    EXPECT_EQ(Gift::Of(Coin).goods.coins, gift) << balance;
  }
}

TEST(Gift, EachKindGivesItsGoodsForOneTicket) {
  // The ticket paid is part of each gain, so the AdTicket gift shows 1 for the 2 it gives. Coins
  // gives 100 because the balance is 100 at that point. RemoveCage shows nothing but its price, as
  // a Wallet holds no such good.
  const std::pair<EnumGiftAwayType, Wallet> kGifts[] = {
      {Coin, {.coins = 100, .tickets = -1}},
      {SkinShard, {.tickets = -1, .shards = 2}},
      {BoosterBranch, {.branches = 1, .tickets = -1}},
      {AdTicket, {.tickets = 1}},
      {BoosterRuleBreaker, {.hints = 1, .tickets = -1}},
      {RemoveCage, {.tickets = -1}},
      {PackHelp, {.coins = 20, .hints = 1, .undos = 3, .tickets = -1}},
      {PackWelcome, {.hints = 1, .undos = 3, .tickets = -1}},
      {PackWelcomeBack, {.coins = 100, .hints = 2, .undos = 6, .tickets = 1}},
  };
  Driver game;
  // Enough tickets to pay for every kind in the list.
  PlayerData::AdTicket.Set(20);
  PlayerData::SetBirdShards(5000);
  ArriveHome(game);
  for (const auto& [kind, goods] : kGifts) {
    const Wallet before = Wallet::Now();
    // None must not open the popup, and FullLives must not replace the gift already shown. If
    // either did, the goods compared below would be wrong.
    PopupGiftAway::Instance().Open(None, AdLocation::GiftAway);
    PopupGiftAway::Instance().Open(kind, AdLocation::GiftAway);
    PopupGiftAway::Instance().Open(FullLives, AdLocation::GiftAway);
    // The wait lets the pay-out finish, so nothing of it slips into the next kind's Wallet.
    ASSERT_TRUE(Play(
        game, "until button PopupGiftAway.UseTicket\n press PopupGiftAway.UseTicket\n wait 6"));
    EXPECT_EQ(before.Gain(), goods) << EnumName(kind);
  }
  // The infinite lives of several gifts add up; the tolerance allows for the time that ran off
  // while the list was played.
  EXPECT_NEAR(InfiniteMinutes(), 40, 1);
  EXPECT_TRUE(DateTime::Parse(UserData::Performance.LastTimePlay))
      << "the welcome-back gift would come again";
}

TEST(Gift, IsThePlayersFromTheTapThroughAKillAsThePopupLeaves) {
  const TempFolder data;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    PlayerData::AdTicket.Set(2);
    ArriveHome(game);
    PopupGiftAway::Instance().Open(PackWelcomeBack, AdLocation::GiftAway);
    ASSERT_TRUE(Play(game, "until button PopupGiftAway.UseTicket\n press PopupGiftAway.UseTicket"));
    // The kill has to fall while the popup is still leaving, or the test would not cover that
    // moment.
    ASSERT_EQ(game.Execute("state")["popups"].ToString(), R"(["PopupGiftAway"])")
        << "it has gone already";
    KillRun();
  }));
  // A fresh run over the same data folder, with only what the first run had saved.
  EXPECT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "until screen Home\n wait 6"));
    // Welcome back: 100 coins, 2 hints, 6 undos and 2 tickets, for one.
    EXPECT_EQ(PlayerData::TotalCoin.Get(), 200);
    EXPECT_EQ(PlayerData::HintNumber.Get(), 2);
    EXPECT_EQ(PlayerData::RedoNumber.Get(), 6);
    // 2 tickets, less the 1 paid, plus the 2 given make 3.
    EXPECT_EQ(PlayerData::AdTicket.Get(), 3);
  }));
}

TEST(Gift, EveryKindFitsItsPanelInEveryLanguage) {
  Driver game;
  ArriveHome(game);
  for (const char* language : {"EN", "NL", "FR", "DE", "IT", "JA", "KO", "PT", "ES", "VI"}) {
    GameLanguage::SetLanguage(language);
    // Relies on the order of the enum: the loop starts past 0, and a kind placed after
    // PackWelcomeBack would not be tried.
    for (int kind = 1; kind <= static_cast<int>(PackWelcomeBack); ++kind) {
      PopupGiftAway& popup = PopupGiftAway::Instance();
      popup.Open(static_cast<EnumGiftAwayType>(kind), AdLocation::GiftAway);
      for (const Label* label : popup.GetNode().FindAll<Label>())
        EXPECT_FALSE(label->IsClipped()) << label->Text();
      // An open popup ignores a further Open, so without this every later round would measure the
      // first gift again.
      popup.HidePopupisHome();
    }
  }
}

TEST(AutoOffer, TheWelcomeGiftComesOnceAtLevelTwelve) {
  Driver game;
  ArriveHome(game, 12);
  // Taken before the popup appears, so the gain would also show a ticket wrongly spent on the free
  // gift.
  const Wallet before = Wallet::Now();
  ASSERT_TRUE(Play(game, "until button PopupGiftAway.GetFree"));
  EXPECT_THAT(game.Execute("state")["buttons"].ToString(),
              testing::Not(testing::HasSubstr("PopupGiftAway.UseTicket")))
      << "a ticket for what is free";
  ASSERT_TRUE(Play(game, "press PopupGiftAway.GetFree\n wait 6"));
  EXPECT_EQ(before.Gain(), (Wallet{.hints = 1, .undos = 3}));
  EXPECT_FALSE(PopupGiftAway::IsOpen());
}

TEST(AutoOffer, HelpsAStrugglingPlayer) {
  struct Case {
    int plays, losses, hints, giftsLeft;
    EnumGiftAwayType kind;
    bool isFree;
  };
  // At 16 plays infinite lives are free, but not once the day's free gifts are used up, as the
  // third row shows. With one play and 8 losses in a row they are offered for payment. At 6 losses
  // the hints decide: a player with none gets PackHelp free, one with a hint left is offered
  // FullLives.
  constexpr Case kCases[] = {
      {16, 0, 1, 1, InfiniteLives, true}, {8, 2, 0, 1, None, false},
      {16, 8, 0, 0, None, false},         {1, 8, 0, 1, InfiniteLives, false},
      {1, 6, 0, 1, PackHelp, true},       {1, 6, 1, 1, FullLives, false},
  };
  Driver game;
  ArriveHome(game);
  LoseAllLives();
  for (const Case& each : kCases) {
    UserData::Performance.PlayInSession = each.plays;
    UserData::Performance.LoseStreak = each.losses;
    UserData::Performance.DailyFreeGift = each.giftsLeft;
    PlayerData::HintNumber.Set(each.hints);
    // The help gift goes first, and the ordinary offer counts only when there is none. GiftOffer
    // is still called every time, since value_or evaluates its argument in any case.
    const auto gift = AutoOffer::GetHelpGift().value_or(AutoOffer::GiftOffer());
    EXPECT_EQ(std::pair(gift.kind, gift.isFree), std::pair(each.kind, each.isFree))
        << each.plays << " plays, " << each.losses << " losses";
  }
}

// A granted gift starts a pay-out of its own, and every pay-out ends in the offer step.
TEST(AutoOffer, MakesAtMostOneOfferForEachReturnHome) {
  Driver game;
  // Stored before the game arrives Home, so the welcome gift, due from level 12, counts as
  // received and does not take the place of the offer under test.
  Prefs::SetString(Const::USERPERFORMANCE, R"({"GiftPackWelcomeReceived":true})");
  Prefs::SetInt(Const::GAME_RATE_COMPLETED, 1);
  GameConfig::MyBirdOpened.Set(true);
  ArriveHome(game, 15);
  FreeChest::UpdateTimeForNextOpen();
  // Fifteen levels started in this run already.
  UserData::Performance.PlayInSession = 15;
  // This level comes on top of the 15 plays, and 16 is the count that earned free InfiniteLives in
  // the cases above. The long wait at the end gives the pay-out time to finish and a second offer
  // time to appear.
  ASSERT_TRUE(Play(game, R"(
    level 15
    until popup PopupShowStory
    press PopupShowStory.Close
    until button PopupLevelTarget.Close
    press PopupLevelTarget.Close
    solve
    until board
    solve
    until button PopupWin.OnClickHome
    press PopupWin.OnClickHome
    until screen Home
    until button PopupGiftAway.GetFree
    press PopupGiftAway.GetFree
    wait 12)"));
  EXPECT_FALSE(PopupGiftAway::IsOpen());
  // One gift was taken from the day's allowance, so the pay-out did not grant another unseen.
  EXPECT_EQ(UserData::Performance.DailyFreeGift, UserPerformance::kFreeGiftsPerDay - 1);
  EXPECT_EQ(InfiniteMinutes(), 9) << "ten minutes, less the pay-out's";
}

}  // namespace

}  // namespace roost
