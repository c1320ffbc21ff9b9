#include "events/balloon_race/data_balloon_race_manager.h"

#include "data/hub/data_manager.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

UserDataBalloonRace& Race() { return DataBalloonRaceManager::UserDataBalloonRace; }
const WinStreakSO& Table() { return WinStreakSO::Instance(); }

template <class Change>
void Apply(Change change) {
  change(Race());
  DataBalloonRaceManager::Save();
}

}  // namespace

ROOST_COMPONENT(DataBalloonRaceManager);

void DataBalloonRaceManager::OnCreate() {
  Init();
  ActionEvent::OnUpdateValueWinStreak.Subscribe(this, [](int amount) {
    Apply([amount](auto& race) {
      if (IsUnlocked() && !race.IsOverTime()) race.CurrentValueWinStreak += amount;
    });
  });
  ActionEvent::OnUpdateTotalDieWinStreak.Subscribe(this, [] {
    if (IsUnlocked()) Apply([](auto& race) { race.UpdateTotalDieWinStreak(Table()); });
  });
  ActionEvent::OnClaimRewardWinStreak.Subscribe(
      this, [](int row) { Apply([row](auto& race) { race.DataReceivedReward[row] = true; }); });
  ActionEvent::OnResetRewardWinStreak.Subscribe(
      this, [](int row) { Apply([row](auto& race) { race.DataReceivedReward[row] = false; }); });
  ActionEvent::OnSetValueWinStreak.Subscribe(
      this, [](int value) { Apply([value](auto& race) { race.CurrentValueWinStreak = value; }); });
  ActionEvent::OnSetTotalDieWinStreak.Subscribe(this, [] {
    Apply([](auto& race) { race.TotalDieWinstreak = UserDataBalloonRace::kFullBalloons; });
  });
  ActionEvent::OnUpdateTempValueWinStreak.Subscribe(this, [](int amount) {
    if (IsUnlocked())
      Apply([amount](auto& race) { race.UpdateTempValueWinStreak(amount, Table()); });
  });
  ActionEvent::OnUpdateMilestoneWinStreak.Subscribe(this, [] {
    Apply([](auto& race) {
      if (IsUnlocked() && !race.IsOverTime()) race.MilestoneWinStreak += 1;
    });
    ActionEvent::OnDisplayNotiRewardSky();
  });
  ActionEvent::OnSetTempValueWinStreak.Subscribe(this, [] {
    Apply([](auto& race) {
      race.TempValueWinStreak = 0;
      race.BreakBall = false;
    });
  });
  ActionEvent::OnResetEventEnd.Subscribe(
      this, [] { Apply([](auto& race) { race.ResetEventData(Table()); }); });
}

// A record that won't parse has been kept aside by now; like a first run, it gives a race that
// waits for its window to be started.
void DataBalloonRaceManager::Init() {
  if (std::optional<roost::UserDataBalloonRace> stored =
          LoadRecord<roost::UserDataBalloonRace>(KEY_DATA_BALLOON)) {
    UserDataBalloonRace = *stored;
    Apply([](auto& race) { race.ResetEventData(Table()); });
    return;
  }
  UserDataBalloonRace = {};
  Apply([](auto& race) { race.FillRewards(Table()); });
}

bool DataBalloonRaceManager::IsUnlocked() { return DataManager::UserTutorialData.isUnlockSkyWard; }

bool DataBalloonRaceManager::IsAchieveNewMilestone() {
  return UserDataBalloonRace.IsAchieveNewMilestone(Table());
}

void DataBalloonRaceManager::TimeEvent() {
  Apply([](auto& race) { race.TimeEvent(); });
}

void DataBalloonRaceManager::SetIsBreakBall(bool value) {
  Apply([value](auto& race) { race.BreakBall = value; });
}

void DataBalloonRaceManager::Save() { SaveRecord(KEY_DATA_BALLOON, UserDataBalloonRace); }

}  // namespace roost
