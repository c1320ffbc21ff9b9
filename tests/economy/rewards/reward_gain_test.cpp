/*
 * Checks the queue of won rewards, the banner that shows them and the claim of a single reward.
 * Rewards go into RewardGain first, and the home screen or OnCallRewardGain plays them out. The
 * tests therefore read balances only after the show, and use IsBlocking to tell whether it is
 * still running.
 */
#include "economy/rewards/reward_gain.h"

#include <gtest/gtest.h>

#include "data/player/player_data.h"
#include "economy/quiet_home.h"
#include "economy/rewards/game_reward.h"
#include "economy/rewards/reward_banner.h"
#include "framework/action_event.h"

namespace roost {
namespace {

using enum REWARDGAINTYPE;

TEST(RewardGain, ShowsEveryKindAndCreditsOnlyItsOwn) {
  Driver game;
  ReachQuietHome(game);
  const int shards = PlayerData::BirdShards;
  // Runs one value past NewBirdSkin, so a kind outside the named ones also has to pass through the
  // queue without stopping it.
  for (int type = 0; type <= static_cast<int>(NewBirdSkin) + 1; ++type) {
    RewardGain::AddRewardCollect(LevelReward{static_cast<REWARDGAINTYPE>(type), 5});
  }
  ActionEvent::OnCallRewardGain();
  // Still blocking after 21 seconds and free after 24: the show must end between the two.
  game.Wait(21);
  EXPECT_TRUE(Noti::Instance().IsBlocking());
  game.Wait(3);
  EXPECT_FALSE(Noti::Instance().IsBlocking());

  EXPECT_EQ(PlayerData::TotalCoin.Get(), 105);
  // A credit of the 5 queued stars would leave at least 5 here, so 3 shows that this queue does
  // not add them.
  EXPECT_EQ(PlayerData::Stars.Get(), 3);
  EXPECT_EQ(PlayerData::BirdShards, shards + 5);
  for (const StoredInt& balance :
       {PlayerData::ShardToken, PlayerData::Crown, PlayerData::AdTicket}) {
    EXPECT_EQ(balance.Get(), 5) << balance.key;
  }
  EXPECT_EQ(PlayerData::RedoNumber.Get(), 0);
}

TEST(RewardGain, SettledGoodsOnlyFly) {
  // Record books the goods as owed and its result is queued for show. Paying at both places would
  // give 20 tickets and 120 coins instead of 10 and 110.
  RewardGain::AddRewardCollect(OwedRewards::Record({AdTicket, 10}));
  RewardGain::AddRewardCollect(OwedRewards::Record({Coins, 10}));
  Driver game;
  ReachQuietHome(game);
  EXPECT_TRUE(RewardGain::RewardGainQueue.empty());
  EXPECT_EQ(PlayerData::AdTicket.Get(), 10);
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 110);
}

TEST(RewardBanner, CentresItsRowsWithTheShortOneSecond) {
  using Places = std::vector<Vec2>;
  EXPECT_EQ(RewardBanner::GridPlaces(2), (Places{{-110, 0}, {110, 0}}));
  // Seven icons make rows of 3, 1 and 3, with columns 220 apart and rows 225 apart, each row
  // centred on x = 0.
  EXPECT_EQ(RewardBanner::GridPlaces(7),
            (Places{{-220, 0}, {0, 0}, {220, 0}, {0, -225}, {-220, -450}, {0, -450}, {220, -450}}));
}

TEST(RewardBanner, SendsTheCoinsAfterItsIcons) {
  Driver game;
  ReachQuietHome(game);
  int calls = 0;
  // The callback must run once, between 2.1 and 4.2 seconds, and input stays blocked for a moment
  // after it.
  ActionEvent::OnRewardBanner({0, 1, 2, 3, 4, 99}, true, [&] { ++calls; });
  game.Wait(2.1);
  EXPECT_EQ(calls, 0);
  game.Wait(2.1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Noti::Instance().IsBlocking());
  game.Wait(0.5);
  EXPECT_FALSE(Noti::Instance().IsBlocking());
}

TEST(GameReward, IsDoubledByAVideo) {
  Driver game;
  ReachQuietHome(game);
  GameReward{GameReward::kBranch, 3}.Claim(true);
  GameReward{GameReward::kHint, 3}.Claim(false);
  // Kind 2 is neither a branch nor a hint, so both counters must stay as the first two claims left
  // them: 3 doubled to 6, and 3.
  GameReward{2, 3}.Claim(false);
  EXPECT_EQ(PlayerData::BranchNumber.Get(), 6);
  EXPECT_EQ(PlayerData::HintNumber.Get(), 3);
}

}  // namespace
}  // namespace roost
