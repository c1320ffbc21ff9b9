/*
 * Loads the milestone table on first use and answers lookups by row, checking the range before it
 * indexes.
 */
#include "events/balloon_race/win_streak_so.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace roost {

const WinStreakSO& WinStreakSO::Instance() {
  static const auto table = LoadTable<WinStreakSO>("tables/balloon_race.json");
  return table;
}

int WinStreakSO::MileStoneOf(int row) const {
  if (row < 0 || row >= Count()) {
    Log::Error(Format("The balloon race has no milestone {0}", row));
    return 0;
  }
  return dataWinStreaks[static_cast<std::size_t>(row)]._mileStone;
}

const RewardVipPassList& WinStreakSO::RewardsOf(int row) const {
  // Static because the function returns a reference, which has to stay valid after the call.
  static const RewardVipPassList kNone;
  if (row < 0 || row >= Count()) return kNone;
  return dataWinStreaks[static_cast<std::size_t>(row)].Rewards;
}

}  // namespace roost
