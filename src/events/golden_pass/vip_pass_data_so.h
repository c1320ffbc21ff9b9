#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "framework/game_types.h"
#include "platform/core/json_record.h"

namespace roost {

/// The eggs that a won level of one difficulty brings.
struct RewardEgg {
  TAGLEVEL Type = TAGLEVEL::EASY;
  int value = 0;

  JSON_MEMBERS(Type, value)
};

/// One tier of the pass: the eggs that complete it and its two cells.
struct ProcessVipass {
  /// Equal to the row's index.
  int Level = 0;
  /// Row 0's is not used: that tier is complete from the start.
  int Egg = 0;
  RewardVipPassList RewardFree;
  /// Row 0's first reward is the lives maximum that its cell raises to.
  RewardVipPassList RewardVip;

  JSON_MEMBERS(Level, Egg, RewardFree, RewardVip)
};

/// The golden pass's tiers and eggs, from tables/golden_pass.json. The last tier needs strictly
/// more eggs than any other, since completion compares the bar with it.
struct VipPassDataSO {
  std::vector<RewardEgg> Rewards;
  std::vector<ProcessVipass> ProcessVipassesData;

  static const VipPassDataSO& Instance();
  int RowCount() const { return static_cast<int>(ProcessVipassesData.size()); }
  /// The eggs that complete a tier; 0 for a tier outside the table.
  int EggOf(int level) const;

  JSON_MEMBERS(Rewards, ProcessVipassesData)
};

}  // namespace roost
