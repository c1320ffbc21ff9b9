#include "events/balloon_race/user_data_balloon_race.h"

#include <algorithm>

#include "events/balloon_race/win_streak_so.h"

namespace roost {
namespace {

constexpr int kWindowDays = 5;
/// The counter at which the last balloon is gone.
constexpr int kFallCounter = -2;

}  // namespace

bool UserDataBalloonRace::IsOverTime() const { return DateTime::Now() > EndTime; }

bool UserDataBalloonRace::IsClaimed(int row) const {
  const auto found = DataReceivedReward.find(row);
  return found != DataReceivedReward.end() && found->second;
}

int UserDataBalloonRace::WaitingChests() const {
  int waiting = 0;
  for (int row = 0; row < MilestoneWinStreak; ++row) waiting += IsClaimed(row) ? 0 : 1;
  return waiting;
}

int UserDataBalloonRace::GetNewMilestone(const WinStreakSO& table) const {
  for (int row = table.Count() - 1; row >= 0; --row) {
    if (table.MileStoneOf(row) <= CurrentValueWinStreak) return row;
  }
  return 0;
}

bool UserDataBalloonRace::IsAchieveNewMilestone(const WinStreakSO& table) const {
  if (MilestoneWinStreak <= 0) return true;
  return CurrentValueWinStreak == table.ReachedValue(MilestoneWinStreak) ||
         CurrentValueWinStreak == kTopValue;
}

bool UserDataBalloonRace::IsMaxProcess(const WinStreakSO& table) const {
  return table.Count() == 0 || CurrentValueWinStreak >= table.MileStoneOf(table.Count() - 1);
}

void UserDataBalloonRace::UpdateTempValueWinStreak(int amount, const WinStreakSO& table) {
  if (IsOverTime()) return;
  const bool fell = TotalDieWinstreak < 0;
  BreakBall = false;
  TempValueWinStreak += amount;
  if (!fell) return;
  TotalDieWinstreak = kFullBalloons;
  CurrentValueWinStreak = table.ReachedValue(MilestoneWinStreak);
}

void UserDataBalloonRace::UpdateTotalDieWinStreak(const WinStreakSO& table) {
  if (IsOverTime() || IsMaxProcess(table)) return;
  if (TempValueWinStreak >= 1) {
    CurrentValueWinStreak = std::min(CurrentValueWinStreak + TempValueWinStreak, kTopValue);
    TempValueWinStreak = 0;
    MilestoneWinStreak = GetNewMilestone(table) + 1;
    if (IsAchieveNewMilestone(table)) TotalDieWinstreak = kFullBalloons;
  }
  if (IsAchieveNewMilestone(table)) return;
  BreakBall = true;
  TotalDieWinstreak -= 1;
  if (TotalDieWinstreak > kFallCounter) return;
  BreakBall = false;
  TotalDieWinstreak = kFullBalloons;
  CurrentValueWinStreak = table.ReachedValue(MilestoneWinStreak);
}

// A loss takes a balloon only from a bird between milestones; at the last one, or below, the bird
// falls, then or when the track next shows it.
UserDataBalloonRace::LossCost UserDataBalloonRace::CostOfALoss(const WinStreakSO& table) const {
  UserDataBalloonRace after = *this;
  after.UpdateTotalDieWinStreak(table);
  const int landed = std::min(CurrentValueWinStreak + std::max(TempValueWinStreak, 0), kTopValue);
  if (after.CurrentValueWinStreak < landed) return LossCost::Fall;
  if (after.TotalDieWinstreak != TotalDieWinstreak - 1) return LossCost::None;
  return after.TotalDieWinstreak < 0 ? LossCost::Fall : LossCost::Balloon;
}

void UserDataBalloonRace::TimeEvent() { EndTime = DateTime::Today().AddDays(kWindowDays); }

// A lost balloon that the old race never played must not burst in the new one.
bool UserDataBalloonRace::ResetEventData(const WinStreakSO& table) {
  if (!IsOverTime()) return false;
  DataReceivedReward.clear();
  FillRewards(table);
  CurrentValueWinStreak = 0;
  TotalDieWinstreak = kFullBalloons;
  TempValueWinStreak = 0;
  MilestoneWinStreak = 0;
  BreakBall = false;
  TimeEvent();
  return true;
}

void UserDataBalloonRace::FillRewards(const WinStreakSO& table) {
  for (int row = 0; row < table.Count(); ++row) DataReceivedReward.try_emplace(row, false);
}

// The track climbs to the next milestone only, and counts it in the frame that reaches it, so a
// record from play always counts exactly the milestones at or below the bird. One that counts
// fewer would send the bird down to a milestone it has passed, and then stall there.
bool UserDataBalloonRace::MakeSound(const WinStreakSO& table) {
  const UserDataBalloonRace stored = *this;
  CurrentValueWinStreak = std::clamp(CurrentValueWinStreak, 0, kTopValue);
  int passed = 0;
  while (passed < table.Count() && table.MileStoneOf(passed) <= CurrentValueWinStreak) ++passed;
  MilestoneWinStreak = passed;
  TempValueWinStreak = std::max(TempValueWinStreak, 0);
  TotalDieWinstreak = std::clamp(TotalDieWinstreak, kFallCounter + 1, kFullBalloons);
  return CurrentValueWinStreak != stored.CurrentValueWinStreak ||
         MilestoneWinStreak != stored.MilestoneWinStreak ||
         TempValueWinStreak != stored.TempValueWinStreak ||
         TotalDieWinstreak != stored.TotalDieWinstreak;
}

}  // namespace roost
