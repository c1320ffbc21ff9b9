/*
 * Adds a challenge's boosters to the stock that matches their type, then saves.
 */
#include "economy/rewards/game_reward.h"

#include "data/player/player_data.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/numbers.h"

namespace roost {

void GameReward::Claim(bool isVideoReward) const {
  // With a video, 3 becomes 6, and a sum too large for an int stops at the limit.
  const int amount = isVideoReward ? SaturatingAdd(value, value) : value;
  if (type == kHint) PlayerData::HintNumber.Add(amount);
  if (type == kBranch) PlayerData::BranchNumber.Add(amount);
  PlayFabManager::Instance().SaveAppearance();
}

}  // namespace roost
