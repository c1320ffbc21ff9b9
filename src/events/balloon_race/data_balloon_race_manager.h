#pragma once

#include "events/balloon_race/user_data_balloon_race.h"
#include "platform/scene/component.h"

namespace roost {

/// Keeps the balloon race's record and applies what the level flow and the race screen announce.
/// Progress counts only once the race has opened; every change is saved at once, so a kill
/// loses no win and pays no chest twice. One manager outlives the screens.
class DataBalloonRaceManager : public Component {
 public:
  static constexpr char KEY_DATA_BALLOON[] = "data_balloon";

  static inline roost::UserDataBalloonRace UserDataBalloonRace;

  static bool IsOverTime() { return UserDataBalloonRace.IsOverTime(); }
  static bool IsAchieveNewMilestone();
  /// What a lost level would cost the balloon bird, once the race has opened.
  static roost::UserDataBalloonRace::LossCost CostOfALoss();
  /// Starts a new window from today, as the race's announcement does.
  static void TimeEvent();
  static void SetIsBreakBall(bool value);
  static void Save();

 private:
  void OnCreate() override;

  static void Init();
  static bool IsUnlocked();

  static void UpdateValueWinStreak(int amount);
  static void UpdateTotalDieWinStreak();
  static void ClaimReward(int row);
  static void ResetReward(int row);
  static void SetValueWinStreak(int value);
  static void SetTotalDieWinStreak();
  static void UpdateTempValueWinStreak(int amount);
  static void UpdateMilestoneWinStreak();
  static void SetTempValueWinStreak();
  /// Starts the race over once its window has passed; saved either way.
  static void ResetEventData();
};

}  // namespace roost
