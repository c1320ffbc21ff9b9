/*
 * Checks that a paid product arrives exactly once, whatever is on screen and whenever the game
 * stops. An order goes through IAPController or IAPManager, the local store's sheet takes the
 * payment, and StoreLedger keeps the purchase as unconfirmed until the goods are granted. Goods
 * still on their way are kept in OwedRewards, so tests wait for both to be empty or restart from
 * saved data. Wallets taken before and after give the gain, which is compared as a whole, so a
 * balance that should not have moved is noticed too.
 */
#include <gmock/gmock.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

#include "data/player/user_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "economy/rewards/reward_gain.h"
#include "economy/store/iap_controller.h"
#include "economy/store/iap_manager.h"
#include "economy/store/popup_shop_item.h"
#include "economy/store/store_fixture.h"
#include "economy/store/store_listener.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/manager.h"
#include "platform/outside/store/local_store.h"
#include "platform/outside/store/store_ledger.h"
#include "services/analytics/global_event_manager.h"
#include "support/kill_points.h"
#include "support/outside.h"
#include "support/temp_folder.h"

namespace roost {

namespace {

namespace fs = std::filesystem;

/// Longer than any banner, flight of coins or pay-out.
constexpr double kShowTime = 5;

// What one purchase must bring: goods is the expected change of the wallet, minutes the infinite
// lives added. An empty popup means the product has no offer window of its own to open.
struct Product {
  std::string id;
  std::string popup;
  Wallet goods;
  int minutes = 0;
};

// A new product needs a row here to be tried in every situation. The last row has an empty wallet
// because its candy is not among the wallet's balances; the season tests check it.
const Product kProducts[] = {
    {"coins_1", "", {.coins = 1000}},
    {"coins_2", "", {.coins = 5000}},
    {"coins_3", "", {.coins = 10000}},
    {"coins_4", "", {.coins = 25000}},
    {"coins_5", "", {.coins = 50000}},
    {"coins_6", "", {.coins = 100000}},
    {"pack_ticket_1", "PopupPackAdTicket", {.tickets = 10}},
    {"pack_ticket_2", "PopupPackAdTicket", {.tickets = 30}},
    {"pack_ticket_3", "PopupPackAdTicket", {.tickets = 60}},
    {"pack_1", "PopupStarterPack", {.coins = 9000, .hints = 3, .undos = 6, .tickets = 3}},
    {"pack_billy", "PopupBillyPack", {.coins = 4000, .hints = 2, .undos = 4, .tickets = 2}},
    {"pack_victor", "PopupVictorPack", {.coins = 20000, .hints = 6, .undos = 12, .tickets = 6}},
    {"pack_extra_lives", "PopupExtraLives", {.hints = 2, .undos = 5}, 60},
    {"pack_branch_stockpile", "PopupBranchStockpile", {.branches = 5}},
    {"pack_weekend_offer",
     "PopupWeekendOffer",
     {.coins = 1000, .hints = 1, .branches = 1, .undos = 5},
     30},
    {"pack_preparation_is_key", "PopupPreparationisKey", {.hints = 5, .undos = 10}},
    {"pack_limited_time_deal",
     "PopupLimitedTimeDeal",
     {.coins = 6500, .hints = 3, .branches = 3, .undos = 3}},
    {"pack_nonstop_playing", "PopupNonStopPlaying", {.coins = 3000}},
    {"qz_pack_shard_1", "PopupPuzzleSolver", {.coins = 750, .shards = 5}, 30},
    {"qz_pack_shard_2", "PopupJigsawSolvers", {.coins = 1500, .shards = 10}, 60},
    {"pack_event_1",
     "PopupMoonFestivalPack",
     {.coins = 7500, .hints = 5, .branches = 5, .undos = 5}},
    {"pack_event_2", "PopupMoonRabbitPack", {.coins = 2500, .hints = 3, .branches = 3, .undos = 3}},
    {"pack_event_3",
     "PopupMoonGoddessPack",
     {.coins = 5000, .hints = 5, .branches = 5, .undos = 5}},
    {"pack_event_4", "PopupPartyPack", {.coins = 7500, .hints = 5, .branches = 5, .undos = 5}},
    {"pack_event_5", "PopupBewitchingPack", {.coins = 2000, .hints = 1, .branches = 1, .undos = 1}},
    {"pack_event_6", "PopupWickedPack", {.coins = 2000, .hints = 1, .branches = 1, .undos = 1}},
    {"pack_event_7", "PopupHauntingPack", {.coins = 2000, .hints = 1, .branches = 1, .undos = 1}},
    {"pack_event_8", "PopupChristmasPack", {.coins = 5000, .hints = 5, .branches = 5, .undos = 5}},
    {"pack_event_9",
     "PopupNewYearPack",
     {.coins = 10000, .hints = 10, .branches = 10, .undos = 10}},
    {"pack_event_10", "PopupLastChancePack", {}, 15},
};

// How an order is placed and what surrounds it. The flags combine freely, and the name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct Situation {
  std::string name;
  bool shop = false;
  bool ownPopup = false;
  bool throughManager = false;
  bool inLevel = false;
  bool leavesScreen = false;
};

// The two ways into the store: the manager's call, whose result is ignored here, and the event
// raised for a purchase.
void Order(const std::string& id, bool throughManager) {
  if (throughManager) {
    IAPManager::Instance().BuyProductId(id, [](bool) {});
  } else {
    PlayerData::EvtOnPurchase(id);
  }
}

class EveryProduct : public testing::TestWithParam<Situation> {};

TEST_P(EveryProduct, ArrivesExactlyOnce) {
  const Situation& situation = GetParam();
  Driver game;
  ArriveHome(game);
  if (situation.inLevel) ASSERT_TRUE(Play(game, "level 9\n until board"));

  for (const Product& product : kProducts) {
    SCOPED_TRACE(product.id);
    if (situation.shop) ASSERT_TRUE(Play(game, "open PopupShopItem"));
    if (situation.ownPopup && !product.popup.empty())
      ASSERT_TRUE(Play(game, "open " + product.popup));
    const Wallet before = Wallet::Now();
    const int minutesBefore = InfiniteMinutes();

    Order(product.id, situation.throughManager);
    // Ordered twice without a frame between, like a double tap. One press of Buy must then leave
    // no sheet behind.
    Order(product.id, situation.throughManager);
    ASSERT_TRUE(Play(game, "wait 0.1\n press LocalStore.Buy\n wait 0.1"));
    EXPECT_EQ(OpenSheet<LocalStore>(), nullptr) << "the second tap opened a second sheet";
    // Leaves the screen 0.1 seconds after the payment, while the show may still be running, so the
    // goods must not depend on the screen that started it.
    if (situation.leavesScreen) Manager::Load("Home");
    game.Wait(kShowTime);
    // Comparing earlier could miss goods that are granted but not yet credited.
    game.Until("nothing is owed", OwedRewards::IsEmpty);

    EXPECT_EQ(before.Gain(), product.goods);
    EXPECT_NEAR(InfiniteMinutes() - minutesBefore, product.minutes, 1);
    // Both ledgers are checked, whichever way the order took. A purchase left unconfirmed would be
    // granted again at a later start.
    EXPECT_TRUE(StoreLedger::Unconfirmed("IAPController").empty());
    EXPECT_TRUE(StoreLedger::Unconfirmed("IAPManager").empty());
    // Clears the shop and the offers, so the next product starts without the popups of this one.
    PopupManager::Instance().DiscardAll();
  }
}

INSTANTIATE_TEST_SUITE_P(
    , EveryProduct,
    testing::Values(
        Situation{.name = "NothingOpen"},
        Situation{.name = "Shop", .shop = true, .throughManager = true},
        Situation{.name = "ShopAndOwnPopup", .shop = true, .ownPopup = true},
        Situation{.name = "InALevel", .ownPopup = true, .throughManager = true, .inLevel = true},
        Situation{.name = "LeavingTheScreen", .ownPopup = true, .leavesScreen = true}),
    [](const auto& each) { return each.param.name; });

TEST(PurchaseSlow, SurvivesAKillAtEveryFrame) {
  // These balances are the reference for every restart. A restarted game may already hold part of
  // the goods, so the gain is measured from here and not from its own start.
  const Wallet start{.coins = 100, .shards = 8};
  const Wallet billyPack{.coins = 4000, .hints = 2, .undos = 4, .tickets = 2};
  const TempFolder data;
  const TempFolder kills;

  // A restart depends on nothing but the folder, so a frame that left it alone needs none.
  ASSERT_TRUE(InOwnRun([&] {
    // All runs share nothing but folders: this one writes its data to one and leaves the kill
    // points in the other.
    Driver game({.data = data.Path()});
    PlayerData::SetBirdShards(start.shards);
    ArriveHome(game);
    ASSERT_EQ(Wallet::Now(), start);
    ASSERT_TRUE(Play(
        game,
        "open PopupBillyPack\n until button IAPPurchase.Purchase\n press IAPPurchase.Purchase"));
    KillPoints points(data.Path(), kills.Path());
    // Taken before the payment, as the one state from which a restart must bring nothing.
    points.Take("unpaid");
    ASSERT_TRUE(Play(game, "press LocalStore.Buy"));
    // 5 seconds at 60 frames make 300 steps. The state is taken before each frame runs, so frame 0
    // is the moment right after the payment.
    for (int frame = 0; frame < kShowTime * 60; ++frame) {
      points.Take(std::to_string(frame));
      game.RunFrame();
    }
    EXPECT_EQ(start.Gain(), billyPack);
  }));

  int restarts = 0;
  for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
    const bool isPaid = folder.filename() != "unpaid";
    ++restarts;
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.data = folder});
      ASSERT_TRUE(Play(game, "until screen Home"));
      game.Wait(kShowTime);
      // Whether the goods were ungranted, partly credited or complete at the kill, the total must
      // come out the same, and the sale must be counted once.
      EXPECT_EQ(start.Gain(), isPaid ? billyPack : Wallet());
      EXPECT_EQ(PlayerData::CountTotalIAPPurchased.Get(), isPaid ? 1 : 0);
    })) << "killed at frame "
        << folder.filename();
  }
  // Unpaid, paid, granted, coins credited, tickets credited.
  EXPECT_GE(restarts, 5);
}

TEST(Purchase, OneDeliveredDuringLoadingIsCountedUnderItsOwnName) {
  Driver game;
  const ServiceSpy spy;
  // Charged before the home screen is reached, so the purchase is already waiting when the game
  // loads and no order names it.
  StoreLedger::Charge("IAPController", {.id = "coins_2"});
  ArriveHome(game);
  // 100 coins at the start and 5000 from the pack.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 5100);
  EXPECT_EQ(GlobalEventManager::Instance().PackName, IAPPackName::CoinPack2);
  // The value counted is 85 percent of the price: 7.99 * 0.85 = 6.7915.
  EXPECT_NEAR(UserData::Performance.PurchaseValue, 7.99 * 0.85, 0.001);
}

TEST(Purchase, AFailureGrantsNothingAndLeavesTheOfferOpen) {
  Driver game;
  ArriveHome(game);
  const Wallet before = Wallet::Now();
  // Three tries: one cancelled on the sheet, then one in each of two popups with the store set to
  // fail. The last line of the script requires the second offer to be up after its failure.
  ASSERT_TRUE(Play(game, R"(
    open PopupExtraLives
    until button IAPPacks.OnBuyClick
    press IAPPacks.OnBuyClick
    press LocalStore.Cancel
    wait 0.2
    service store fail
    press IAPPacks.OnBuyClick
    press LocalStore.Buy
    wait 0.2
    press PopupExtraLives.Close
    open PopupNonStopPlaying
    wait 0.6
    press IAPPurchase.Purchase
    press LocalStore.Buy
    wait 2
    until popup PopupNonStopPlaying)"));
  EXPECT_EQ(before.Gain(), Wallet());
  EXPECT_EQ(PlayerData::CountTotalIAPClicked.Get(), 1);
  EXPECT_EQ(PlayerData::CountTotalIAPFailed.Get(), 1);
}

TEST(Purchase, AGrantThatFailsIsTakenBackAndMadeAgainAtTheNextStart) {
  Driver game;
  ArriveHome(game);
  StoreLedger::Charge("Trial", {.id = "coins_1"});
  bool fails = true;
  // Earns and queues first and throws last, so a failure leaves both a balance and a queued reward
  // to be taken back. The flag is captured by reference, so the same grant can succeed later.
  const auto grant = [&](const StorePurchase&) {
    CurrencyController::EarnCoin(1000);
    RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::Undo, 1});
    if (fails) throw std::runtime_error("the pack's popup is missing");
  };
  const Wallet before = Wallet::Now();
  // Plays the store's part of a game start with a fresh listener, which is gone when the call
  // returns. The purchase therefore has to survive in the ledger, not in the listener.
  const auto start = [&] {
    StoreListener store("Trial", grant);
    store.OpenCatalogue();
    game.Wait(0.1);
    store.GrantWaiting();
  };

  start();
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("coins_1")));
  EXPECT_EQ(before.Gain(), Wallet());
  EXPECT_TRUE(RewardGain::RewardGainQueue.empty());
  // Still unconfirmed, which is what lets the next start find it and try again.
  EXPECT_EQ(StoreLedger::Unconfirmed("Trial").size(), 1U);

  fails = false;
  start();
  EXPECT_EQ(before.Gain(), Wallet{.coins = 1000});
  // One undo, not two: the one queued by the failed grant is gone. It is still waiting in the
  // queue, so the wallet shows the coins alone.
  EXPECT_EQ(RewardGain::RewardGainQueue.Items().size(), 1U);
  EXPECT_TRUE(StoreLedger::Unconfirmed("Trial").empty());
}

TEST(Purchase, OneThatTheBalancesCannotTakeWholeIsRefusedBeforeItIsPaid) {
  constexpr int kOwed = 600;
  constexpr int kPack = 1000;
  Driver game;
  ArriveHome(game);
  OwedRewards::Record({REWARDGAINTYPE::Coins, kOwed});
  for (const bool throughManager : {false, true}) {
    // Balance, owed coins and pack together come to INT_MAX + 1, one too many. Without the owed
    // 600 the pack would fit, so this also checks that they are counted.
    PlayerData::TotalCoin.Set(INT_MAX - kPack - kOwed + 1);
    Order("coins_1", throughManager);
    ASSERT_TRUE(Play(
        game, "wait 0.1\n expect text \"Your purse is full! Spend some first, then buy more.\""));
    EXPECT_EQ(OpenSheet<LocalStore>(), nullptr);
    // Lets the notice go, so the second pass cannot be satisfied by the text of the first.
    game.Wait(3);
  }

  // One coin less, and the sum is exactly INT_MAX, which must be accepted.
  PlayerData::TotalCoin.Set(INT_MAX - kPack - kOwed);
  Order("coins_1", true);
  ASSERT_TRUE(Play(game, "wait 0.1\n press LocalStore.Buy\n wait 2"));
  // The pack's 1000 have been added while the 600 are still owed, so there is room left for
  // precisely those.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), INT_MAX - kOwed);
  EXPECT_EQ(PlayerData::CountTotalIAPPurchased.Get(), 0) << "the refusals were counted as sales";
}

TEST(Purchase, RemovedAdsAreRestoredWithoutCountingASale) {
  Driver game;
  ArriveHome(game);
  Order("remove_ads", false);
  ASSERT_TRUE(Play(game, "press LocalStore.Buy\n wait 0.2"));
  EXPECT_FALSE(PlayerData::IsNotRemoveAds.Get());

  // Puts the flag back as if the purchase had been forgotten; true means that ads are still shown.
  // Restoring must clear it again, and the count must stay at the one real sale.
  PlayerData::IsNotRemoveAds.Set(true);
  IAPController::Instance().Restore();
  game.Wait(0.2);
  EXPECT_FALSE(PlayerData::IsNotRemoveAds.Get());
  EXPECT_EQ(PlayerData::CountTotalIAPPurchased.Get(), 1);
}

TEST(Shop, SellsBoostersForExactlyTheirPriceAndNoLess) {
  Driver game;
  // Enough for the first booster at 180, after which 539 remain. The second costs more than that
  // and must be refused without taking a coin.
  PlayerData::TotalCoin.Set(539 + 180);
  ArriveHome(game);
  const Wallet before = Wallet::Now();
  ASSERT_TRUE(Play(game, R"(
    press HomeManager.OpenShop
    until button PopupShopItem.OnClickBosster
    press PopupShopItem.OnClickBosster
    until button BoosterShelf.Buy
    press BoosterShelf.Buy 0
    press BoosterShelf.Buy 1
    wait 1.2
    expect text Not enough coins
    expect text 539
    until button PopupShopItem.OnClickRewardedCoin)"));
  EXPECT_EQ(before.Gain(), (Wallet{.coins = -180, .hints = 1}));

  ASSERT_TRUE(Play(game, R"(
    press PopupShopItem.OnClickRewardedCoin
    wait 8
    press PlaceholderAd.Close
    wait 2
    until button HomeManager.OpenShop)"));
  // The video adds 50 to the 539 left over and uses up one of the five free ones.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 589);
  EXPECT_EQ(PlayerData::AdsFreeCoins.Get(), 4);
}

}  // namespace

}  // namespace roost
