#pragma once

#include <vector>

#include "framework/game_types.h"
#include "platform/core/json_record.h"

namespace roost {

/// A reward that an event pays from its own table: a race chest's contents, a pass cell.
struct RewardVipPass {
  REWARDGAINTYPE Type = REWARDGAINTYPE::Coins;
  int Value = 0;

  JSON_MEMBERS(Type, Value)
};

using RewardVipPassList = std::vector<RewardVipPass>;

}  // namespace roost
