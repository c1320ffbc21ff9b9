#pragma once

#include <map>

#include "platform/core/date_time.h"
#include "platform/core/json_record.h"

namespace roost {

struct WinStreakSO;

/// The stored state of the five-day balloon race: where the bird stands on the track of
/// milestones, its balloons, the wins not yet shown climbing, and which chests are claimed. The
/// rules change it in memory only; the manager saves after each and holds the unlock gate.
struct UserDataBalloonRace {
  /// What a lost level would cost the bird: nothing, a balloon, or its climb back to the last
  /// milestone.
  enum class LossCost { None, Balloon, Fall };

  /// Balloons on a fresh or restored climb.
  static constexpr int kFullBalloons = 2;
  /// The top of the track.
  static constexpr int kTopValue = 100;

  /// Milestone row -> claimed. A row that is missing reads as unclaimed.
  std::map<int, bool> DataReceivedReward;
  int CurrentValueWinStreak = 0;
  /// The balloon counter: each counted loss takes one, and at -2 the bird falls back.
  int TotalDieWinstreak = kFullBalloons;
  /// Wins that the race screen has not yet moved onto the track.
  int TempValueWinStreak = 0;
  /// How many milestones are reached; row `MilestoneWinStreak` - 1 is the last.
  int MilestoneWinStreak = 0;
  /// A balloon was lost and the screen has not played it yet.
  bool BreakBall = false;
  DateTime EndTime;

  /// Strictly after the end.
  bool IsOverTime() const;
  bool IsClaimed(int row) const;
  /// The chests of reached milestones that are not yet claimed.
  int WaitingChests() const;
  /// The last row whose milestone the value has reached, or 0 when none has.
  int GetNewMilestone(const WinStreakSO& table) const;
  /// The bird stands on a milestone, at the top, or has reached none yet: a loss costs nothing.
  bool IsAchieveNewMilestone(const WinStreakSO& table) const;
  /// At or above the last milestone.
  bool IsMaxProcess(const WinStreakSO& table) const;

  /// Adds won (or, from the screen, moved) steps; a bird whose balloons ran out restarts from its
  /// last milestone. Nothing once the race is over.
  void UpdateTempValueWinStreak(int amount, const WinStreakSO& table);
  /// A lost level: pending wins land first, then a bird between milestones loses a balloon, and
  /// falls back to its last milestone when none is left.
  void UpdateTotalDieWinStreak(const WinStreakSO& table);
  /// What `UpdateTotalDieWinStreak` would do now, the record left alone.
  LossCost CostOfALoss(const WinStreakSO& table) const;
  /// A new window from today's midnight, five days long.
  void TimeEvent();
  /// Starts the race over when its window has passed. Tells whether it did.
  bool ResetEventData(const WinStreakSO& table);
  /// Gives every row of the table an entry.
  void FillRewards(const WinStreakSO& table);
  /// Brings a stored record that no play could have made to the nearest one that play could: the
  /// bird keeps its height on the track, the milestones are those it has passed, and pending wins
  /// and balloons stay within their range. Tells whether anything changed.
  bool MakeSound(const WinStreakSO& table);

  JSON_MEMBERS(DataReceivedReward, CurrentValueWinStreak, TotalDieWinstreak, TempValueWinStreak,
               MilestoneWinStreak, BreakBall, EndTime)
};

}  // namespace roost
