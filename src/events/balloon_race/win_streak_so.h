#pragma once

#include <vector>

#include "events/reward_vip_pass.h"
#include "platform/core/json_record.h"

namespace roost {

/// One milestone of the balloon race: the streak value that reaches it and the chest it pays.
struct WinStreak {
  int _mileStone = 0;
  RewardVipPassList Rewards;

  JSON_MEMBERS(_mileStone, Rewards)
};

/// The balloon race's milestones, in increasing order, from tables/balloon_race.json. The track
/// expects the first at 1 and the last at 100.
struct WinStreakSO {
  std::vector<WinStreak> dataWinStreaks;

  static const WinStreakSO& Instance();
  int Count() const { return static_cast<int>(dataWinStreaks.size()); }
  /// The streak value of a row; a row outside the table is logged and reads as 0.
  int MileStoneOf(int row) const;
  /// The chest of a row; empty outside the table.
  const RewardVipPassList& RewardsOf(int row) const;
  /// The value of the last milestone reached, given how many are: 0 for none.
  int ReachedValue(int milestones) const {
    return milestones > 0 ? MileStoneOf(milestones - 1) : 0;
  }

  JSON_MEMBERS(dataWinStreaks)
};

}  // namespace roost
