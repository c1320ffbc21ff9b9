#pragma once

#include <optional>
#include <vector>

#include "events/lucky_wheel/lucky_wheel_reward.h"

/// The wheel's odds: nine draws in ten land on one of three common slots, the rest on rarer ones.
namespace roost::LuckyWheelOdds {

/// The id drawn for a roll `r` from 1 to 100 and a pick from 0, which is wrapped to its tier.
int GetRewardIndex(int r, int pick);
/// A random id.
int GetRewardIndex();
/// The slot with that id, or none when the list lacks it.
std::optional<LuckyWheelReward> GetReward(const std::vector<LuckyWheelReward>& slots, int id);

}  // namespace roost::LuckyWheelOdds
