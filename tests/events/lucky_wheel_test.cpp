/*
 * Checks a prize wheel from its odds table up to its popup. The first test calls the odds
 * functions directly; the others run a game from a script of presses and waits, then read
 * counters, tickets, the reward queue or the popup itself. Streak, count and tickets are set
 * before the script opens the wheel, and payment is measured as the difference in goods around the
 * claim press.
 */
#include <gmock/gmock.h>

#include "data/player/player_data.h"
#include "drive/probe.h"
#include "economy/balances/owed_rewards.h"
#include "economy/rewards/reward_gain.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/lucky_wheel/lucky_wheel_odds.h"
#include "events/lucky_wheel/popup_lucky_wheel.h"
#include "platform/core/format.h"
#include "support/play.h"

namespace roost {
namespace {

using Wheel = LuckyWheelDataManager;

TEST(LuckyWheelOdds, EachRollFallsInItsTier) {
  struct Case {
    int r;
    std::vector<int> ids;
  };
  // The rolls stand on both sides of each border: 90 and 91, 95 and 96, 99 and 100. No slot is in
  // two tiers, so a border that is off by one gives a slot from the wrong list.
  for (const auto& [r, ids] : std::vector<Case>{{1, {0, 2, 4}},
                                                {90, {0, 2, 4}},
                                                {91, {1, 6}},
                                                {95, {1, 6}},
                                                {96, {7}},
                                                {99, {7}},
                                                {100, {3, 5}}}) {
    // Tiers hold three, two or one slots, but the pick runs to 2 for them all, so a roll of 96 has
    // to give slot 7 three times.
    for (int pick = 0; pick < 3; ++pick) {
      EXPECT_THAT(ids, testing::Contains(LuckyWheelOdds::GetRewardIndex(r, pick))) << "r " << r;
    }
  }
  EXPECT_FALSE(LuckyWheelOdds::GetReward({{.id = 1}}, 7).has_value());
}

/// Every slot's reward, counted as the player would see it: coins, owed coins and queued goods.
std::int64_t Goods() {
  // The sum mixes units, so it can show that something was paid but not what: 60 coins and one
  // branch make 61.
  std::int64_t total = PlayerData::TotalCoin.Get() + OwedRewards::Total(REWARDGAINTYPE::Coins) +
                       PlayerData::BranchNumber.Get() + PlayerData::RedoNumber.Get();
  for (const Debt& queued : RewardGain::RewardGainQueue.Items()) {
    const REWARDGAINTYPE type = queued.goods.type;
    if (type != REWARDGAINTYPE::Undo && type != REWARDGAINTYPE::Full_Branch) {
      total += queued.goods.value;
    }
  }
  return total;
}

class LuckyWheelSpin : public testing::Test {
 protected:
  // The Driver member is built before this body runs, so these values are set on a game that
  // exists but has not played a script yet.
  LuckyWheelSpin() {
    PlayerData::HighestLevel.Set(30);
    PlayerData::IsTutorialTaskShown.Set(true);
  }

  // Stops at the Claim button, so a test can look at the state between the landing and the
  // payment.
  testing::AssertionResult SpinAndLand(const std::string& press) {
    return Play(game, "until screen Home\n open PopupLuckyWheel\n until button " + press +
                          "\n press " + press + "\n wait 5\n until button PopupLuckyWheel.Claim");
  }

  Driver game;
};

TEST_F(LuckyWheelSpin, AnEarnedSpinTakesTheTargetOffTheStreakAtTheClaim) {
  Wheel::LuckyWheelCurrentAmount.Set(7);
  Wheel::LuckyWheelCount.Set(2);
  ASSERT_TRUE(SpinAndLand("PopupLuckyWheel.Spin"));
  EXPECT_EQ(Wheel::LuckyWheelCurrentAmount.Get(), 7) << "nothing is charged before the claim";
  EXPECT_FALSE(Play(game, "press PopupLuckyWheel.Close")) << "a landed spin must be claimed";
  const std::int64_t goods = Goods();
  ASSERT_TRUE(Play(game, "press PopupLuckyWheel.Claim"));
  // The streak was 7 and 2 is left, so this spin cost 5. With the count now at 3, the next target
  // is 10.
  EXPECT_EQ(Wheel::LuckyWheelCurrentAmount.Get(), 2);
  EXPECT_EQ(Wheel::LuckyWheelCount.Get(), 3);
  EXPECT_EQ(Wheel::GetTarget(), 10);
  EXPECT_GT(Goods(), goods) << "paid in the frame of the claim";
  ASSERT_TRUE(Play(game, "wait 2"));
  EXPECT_FALSE(PopupLuckyWheel::IsOpen());
}

TEST_F(LuckyWheelSpin, ATicketSpinLeavesTheStreakAlone) {
  Wheel::LuckyWheelCurrentAmount.Set(1);
  PlayerData::AdTicket.Set(2);
  ASSERT_TRUE(SpinAndLand("PopupLuckyWheel.Spin"));
  EXPECT_EQ(PlayerData::AdTicket.Get(), 2) << "the ticket goes with the claim";
  ASSERT_TRUE(Play(game, "press PopupLuckyWheel.Claim\n wait 2"));
  EXPECT_EQ(PlayerData::AdTicket.Get(), 1);
  EXPECT_EQ(Wheel::LuckyWheelCurrentAmount.Get(), 1);
  EXPECT_EQ(Wheel::LuckyWheelCount.Get(), 1);
}

TEST_F(LuckyWheelSpin, FiftySpinsTradeForACrown) {
  Wheel::LuckyWheelCount.Set(57);
  ASSERT_TRUE(Play(
      game, "until screen Home\n open PopupLuckyWheel\n until button PopupLuckyWheel.GetCrown"));
  ASSERT_TRUE(Play(game, "press PopupLuckyWheel.GetCrown\n wait 0.1"));
  // The trade takes 50 off and keeps the rest: 57 becomes 7, not 0.
  EXPECT_EQ(Wheel::LuckyWheelCount.Get(), 7);
  bool queued = false;
  for (const Debt& debt : RewardGain::RewardGainQueue.Items()) {
    queued |= debt.goods.type == REWARDGAINTYPE::SkinCrown && debt.goods.value == 1;
  }
  EXPECT_TRUE(queued);
}

TEST_F(LuckyWheelSpin, AStreakPastItsTargetReadsAsFullOnTheIcon) {
  Wheel::LuckyWheelCurrentAmount.Set(26);
  ASSERT_TRUE(Play(game, "until screen Home\n wait 1"));
  // Both places print the same argument, so a target of 5 would read "5/5" however far past it the
  // streak is.
  const std::string full = Format("{0}/{0}", Wheel::GetTarget());
  EXPECT_THAT(VisibleTexts(), testing::Contains(full));
  EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains(testing::StartsWith("26/"))));
}

TEST_F(LuckyWheelSpin, AStateListsTheSlotsInTheirOrder) {
  ASSERT_TRUE(Play(game, "until screen Home\n open PopupLuckyWheel\n wait 1"));
  const PopupLuckyWheel* wheel = PopupLuckyWheel::Find();
  ASSERT_NE(wheel, nullptr);
  std::vector<int> ids;
  for (const LuckyWheelReward& slot : wheel->Slots()) {
    ids.push_back(slot.id);
    EXPECT_GE(slot.posZ, 0);
    EXPECT_LT(slot.posZ, 360);
    EXPECT_NE(slot.rewardType, REWARDTYPE::HINT);
    EXPECT_NE(slot.rewardType, REWARDTYPE::BONUSBRANCH);
    EXPECT_NE(slot.rewardType, REWARDTYPE::LIVENUMBER);
  }
  // Each id has to come up exactly once, so a missing, doubled or ninth slot fails.
  EXPECT_THAT(ids, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

}  // namespace
}  // namespace roost
