/*
 * Turns game events into changes of one static record and writes them to storage. OnCreate loads
 * the record and then subscribes; the handlers go through Apply, which changes and saves in one
 * step. Much of the race's logic sits in the record's own methods, which are given the milestone
 * table, while this code adds the checks for unlock and time. The bird's states, the header and
 * the icon read the record directly.
 */
#include "events/balloon_race/data_balloon_race_manager.h"

#include "data/hub/data_manager.h"
#include "events/balloon_race/win_streak_so.h"
#include "framework/action_event.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

UserDataBalloonRace& Race() { return DataBalloonRaceManager::UserDataBalloonRace; }
const WinStreakSO& Table() { return WinStreakSO::Instance(); }

// Saves even if `change` did nothing, so a check inside the lambda still costs a write and one
// outside it does not.
template <class Change>
void Apply(Change change) {
  change(Race());
  DataBalloonRaceManager::Save();
}

}  // namespace

ROOST_COMPONENT(DataBalloonRaceManager);

void DataBalloonRaceManager::OnCreate() {
  // Comes before the subscriptions, so that no event acts on a record which the load then
  // replaces.
  Init();
  ActionEvent::OnUpdateValueWinStreak.Subscribe(this, UpdateValueWinStreak);
  ActionEvent::OnUpdateTotalDieWinStreak.Subscribe(this, UpdateTotalDieWinStreak);
  ActionEvent::OnClaimRewardWinStreak.Subscribe(this, ClaimReward);
  ActionEvent::OnResetRewardWinStreak.Subscribe(this, ResetReward);
  ActionEvent::OnSetValueWinStreak.Subscribe(this, SetValueWinStreak);
  ActionEvent::OnSetTotalDieWinStreak.Subscribe(this, SetTotalDieWinStreak);
  ActionEvent::OnUpdateTempValueWinStreak.Subscribe(this, UpdateTempValueWinStreak);
  ActionEvent::OnUpdateMilestoneWinStreak.Subscribe(this, UpdateMilestoneWinStreak);
  ActionEvent::OnSetTempValueWinStreak.Subscribe(this, SetTempValueWinStreak);
  ActionEvent::OnResetEventEnd.Subscribe(this, ResetEventData);
}

// The track never sends the bird past its next milestone, so no cap is needed here.
void DataBalloonRaceManager::UpdateValueWinStreak(int amount) {
  // Both checks are made at the moment of the win: one gained before the unlock or after the
  // window's end is not made up later.
  Apply([amount](auto& race) {
    if (IsUnlocked() && !race.IsOverTime()) race.CurrentValueWinStreak += amount;
  });
}

void DataBalloonRaceManager::UpdateTotalDieWinStreak() {
  if (IsUnlocked()) Apply([](auto& race) { race.UpdateTotalDieWinStreak(Table()); });
}

// Only marks the row's chest as received; the rewards themselves are not paid here.
void DataBalloonRaceManager::ClaimReward(int row) {
  Apply([row](auto& race) { race.DataReceivedReward[row] = true; });
}

void DataBalloonRaceManager::ResetReward(int row) {
  Apply([row](auto& race) { race.DataReceivedReward[row] = false; });
}

void DataBalloonRaceManager::SetValueWinStreak(int value) {
  Apply([value](auto& race) { race.CurrentValueWinStreak = value; });
}

// Raised on a landing and at the start of a fall, so the next climb begins with full balloons.
void DataBalloonRaceManager::SetTotalDieWinStreak() {
  Apply([](auto& race) { race.TotalDieWinstreak = UserDataBalloonRace::kFullBalloons; });
}

void DataBalloonRaceManager::UpdateTempValueWinStreak(int amount) {
  if (IsUnlocked()) Apply([amount](auto& race) { race.UpdateTempValueWinStreak(amount, Table()); });
}

void DataBalloonRaceManager::UpdateMilestoneWinStreak() {
  Apply([](auto& race) {
    if (IsUnlocked() && !race.IsOverTime()) race.MilestoneWinStreak += 1;
  });
  // Comes after the change, so IconSkyWard counts the waiting chests with the new milestone
  // included.
  ActionEvent::OnDisplayNotiRewardSky();
}

// Drops the pending climb and the pending burst together, so the bird's next Init starts in IDLE.
void DataBalloonRaceManager::SetTempValueWinStreak() {
  Apply([](auto& race) {
    race.TempValueWinStreak = 0;
    race.BreakBall = false;
  });
}

void DataBalloonRaceManager::ResetEventData() {
  Apply([](auto& race) { race.ResetEventData(Table()); });
}

// A record that won't parse has been kept aside by now; like a first run, it gives a race that
// waits for its window to be started. One that parses but makes no sense is read as the nearest
// that does.
void DataBalloonRaceManager::Init() {
  // Inside the class the plain name means the static member, so the type needs its namespace.
  if (std::optional<roost::UserDataBalloonRace> stored =
          LoadRecord<roost::UserDataBalloonRace>(KEY_DATA_BALLOON)) {
    UserDataBalloonRace = *stored;
    const std::string text = Prefs::GetString(KEY_DATA_BALLOON);
    // Returns true when it had to change something. The stored text is logged because the save
    // below replaces it.
    if (UserDataBalloonRace.MakeSound(Table())) {
      Log::Error(Format("The balloon race's record {0} made no sense; it is read as {1}", text,
                        ToJson(UserDataBalloonRace).ToString()));
    }
    // Saves whether or not the race starts over, so a corrected record is also written back.
    return ResetEventData();
  }
  UserDataBalloonRace = {};
  Apply([](auto& race) { race.FillRewards(Table()); });
}

bool DataBalloonRaceManager::IsUnlocked() { return DataManager::UserTutorialData.isUnlockSkyWard; }

bool DataBalloonRaceManager::IsAchieveNewMilestone() {
  return UserDataBalloonRace.IsAchieveNewMilestone(Table());
}

UserDataBalloonRace::LossCost DataBalloonRaceManager::CostOfALoss() {
  if (!IsUnlocked()) return roost::UserDataBalloonRace::LossCost::None;
  return UserDataBalloonRace.CostOfALoss(Table());
}

void DataBalloonRaceManager::TimeEvent() {
  Apply([](auto& race) { race.TimeEvent(); });
}

void DataBalloonRaceManager::SetIsBreakBall(bool value) {
  Apply([value](auto& race) { race.BreakBall = value; });
}

void DataBalloonRaceManager::Save() { SaveRecord(KEY_DATA_BALLOON, UserDataBalloonRace); }

}  // namespace roost
