/*
 * Checks that coins, tickets and boosters reach the stored balance, with or without a counter on
 * screen. On a quiet Home a credit is counted up over time and is owed until it lands. The
 * OwedRewards tests break that count off, by a change of screen or a kill, and expect the reward
 * to be paid exactly once.
 */
#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/booster_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/quiet_home.h"
#include "platform/scene/screens.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

int Coins() { return PlayerData::TotalCoin.Get(); }
Node& OnScreen(std::string_view id) { return *Screens::Main()->Find(id); }

TEST(Balances, AreCreditedWithoutACounter) {
  CurrencyController::InitCoin(50);
  AdTicketController::EarnAdTicket(3);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(PlayerData::AdTicket.Get(), 3);
  EXPECT_TRUE(OwedRewards::IsEmpty());
}

TEST(Balances, BoostersNeedThePriceButDoNotTakeIt) {
  // A new player has 100 coins: a price of 101 is refused, and a price of 100 gives the 2 undos
  // without taking a coin.
  BoosterController::BuyBoosterBack(5, 101);
  BoosterController::BuyBoosterBack(2, 100);
  EXPECT_EQ(PlayerData::RedoNumber.Get(), 2);
  EXPECT_EQ(Coins(), 100);
}

TEST(Balances, OverlappingCountsEndOnTheStoredBalance) {
  Driver game;
  ReachQuietHome(game);
  CurrencyController::InitCoin(500);
  game.Wait(1.3);
  // The count is still under way, so the stored balance has not moved.
  EXPECT_EQ(Coins(), 100);
  CurrencyController::ResetCoin();
  game.Wait(0.4);
  CurrencyController::SpendCoinToPurchaseBooster(77);
  game.Wait(1.5);
  // 100 + 500 - 77 = 523, both in store and on the label, although the counts overlapped.
  EXPECT_EQ(Coins(), 523);
  EXPECT_EQ(OnScreen("coinTxt").Get<Label>()->Text(), "523");
}

TEST(Balances, FourBarsLeaveRoomForTheGear) {
  Driver game;
  ReachQuietHome(game);
  ActionEvent::OnDisplayBalanceAdTicket(true);
  game.Wait(2);
  EXPECT_LT(OnScreen("ticketBalance").WorldPosition().x,
            910 - OnScreen("ticketBalance").WorldRect().Size().x / 2 + 1);
  EXPECT_FALSE(
      OnScreen("starBalance").WorldRect().Contains(OnScreen("ticketBalance").WorldPosition()));
}

TEST(OwedRewards, ArriveOnceWhenTheScreenChanges) {
  Driver game;
  ReachQuietHome(game);
  const Debt debt = OwedRewards::Record({REWARDGAINTYPE::Coins, 900});
  CurrencyController::InitCoin(50);
  Screens::Load("Home");
  game.Wait(0.2);
  // The load pays both the recorded 900 and the unfinished 50: 100 + 900 + 50 = 1050.
  EXPECT_EQ(Coins(), 1050);

  const Debt newer = OwedRewards::Record({REWARDGAINTYPE::Coins, 7});
  // This debt was settled by the load, so counting it up again adds nothing, nor does it pay the
  // newer 7.
  CurrencyController::InitCoin(debt);
  game.Wait(2);
  EXPECT_EQ(Coins(), 1050);
  OwedRewards::Pay(newer);
  OwedRewards::Pay(newer);
  EXPECT_EQ(Coins(), 1057);
}

TEST(OwedRewards, SurviveAKill) {
  const TempFolder folder;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = folder.Path()});
    ReachQuietHome(game);
    CurrencyController::InitCoin(50);
    // One frame is too short for the count to finish, so the second run must find the 50 as owed.
    game.RunFrame();
    KillRun();
  }));
  EXPECT_TRUE(InOwnRun([&] {
    Driver game({.data = folder.Path()});
    ReachQuietHome(game);
    EXPECT_EQ(Coins(), 150);
  }));
}

}  // namespace
}  // namespace roost
