/*
 * Keeps the race record in one static that the rest of the code reads directly, and writes it to
 * storage as it changes, mostly through `Apply`. At creation the record is loaded or begun anew, a
 * level left open is settled, and only then do the event handlers subscribe. A counted win goes
 * through `ScoreWin`, which climbs by event and then adds the points of the step reached. The
 * level note in `Prefs` lives outside the record, so it is set and deleted on its own.
 */
#include "events/bird_race/data_bird_race_manager.h"

#include <algorithm>
#include <iterator>

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "economy/rewards/reward_gain.h"
#include "framework/action_event.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/outside/backend/backend.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

/// The last 0-based place of each bag picture.
constexpr int kBagEnds[] = {0, 1, 2, 9, 14, 19, 24, 49};

// Changes the shared record and saves it whole. Code that edits the record without this has to see
// to the save itself.
template <class Change>
void Apply(Change change) {
  change(DataBirdRaceManager::UserDataBirdRace);
  DataBirdRaceManager::Save();
}

/// What a win scores at `step` of the ladder, from 1; beyond its ends, at the nearest.
int StreakAt(int step) {
  const auto& ladder = DataBirdRaceManager::_streak;
  // Steps count from 1 and the array from 0. Step 0 reads as step 1 and scores 1, step 3 scores 4,
  // and step 9 reads as step 5 and scores 10.
  return ladder[std::clamp(step, 1, static_cast<int>(std::size(ladder))) - 1];
}

}  // namespace

ROOST_COMPONENT(DataBirdRaceManager);

const BullSeyeDataSO& BullSeyeDataSO::Instance() {
  static const auto table = LoadTable<BullSeyeDataSO>("tables/bird_race.json");
  return table;
}

// `max` is 1-based and `place` 0-based, so a band that ends at 3 takes places 0 to 2, and place 3
// falls to the next. `min` is not read, so the bands must stand in increasing order.
const BullSeyeData* BullSeyeDataSO::BandOf(int place) const {
  const auto band =
      std::ranges::find_if(lstData, [place](const BullSeyeData& row) { return row.max > place; });
  // A negative place would otherwise match the first band and get the best chest.
  return band == lstData.end() || place < 0 ? nullptr : &*band;
}

int BullSeyeDataSO::BagOf(int place) {
  if (place < 0) return -1;
  // Finds the first end that is not below the place: places 3 and 9 both give bag 3, place 10
  // gives bag 4, and place 50 is past the last end.
  const auto* end = std::ranges::lower_bound(kBagEnds, place);
  return end == std::end(kBagEnds) ? -1 : static_cast<int>(end - std::begin(kBagEnds));
}

void DataBirdRaceManager::OnCreate() {
  // Has to come first: the streak reset below edits and saves the record, and would otherwise
  // overwrite the stored one with a blank.
  Init();
  if (Prefs::Has(KEY_RACE_LEVEL_OPEN)) {
    Log::Info("[DataBirdRaceManager] The game was closed in a race level, which ends the streak");
    Apply([](auto& race) { race.ProcessSeyes = 0; });
    LeaveRaceLevel();
  }
  ActionEvent::OnResetDataBirdRace.Subscribe(this, ResetData);
  ActionEvent::OnResetProcessBirdRace.Subscribe(this, [] {
    Apply([](auto& race) { race.ProcessSeyes = 0; });
    LeaveRaceLevel();
  });
  ActionEvent::OnUpdateProcessSeye.Subscribe(this, [](int value) {
    LeaveRaceLevel();
    // At step 5 the ladder is climbed and the step stays put. The note is deleted before this
    // test, because a win at the top ends its level too.
    if (UserDataBirdRace.ProcessSeyes >= static_cast<int>(std::size(_streak))) return;
    Apply([value](auto& race) { race.UpdateProcessSeye(value); });
  });
  ActionEvent::OnUpdateDartsLevels.Subscribe(
      this, [](int value) { Apply([value](auto& race) { race.UpdateDartsLevels(value); }); });
  ActionEvent::OnSetCheckShowPopup.Subscribe(
      this, [](bool value) { Apply([value](auto& race) { race.SetCheckShowPopup(value); }); });
  ActionEvent::OnSetCheckClickPlay.Subscribe(
      this, [](bool value) { Apply([value](auto& race) { race.SetCheckClickPlay(value); }); });
  ActionEvent::OnSetCheckReward.Subscribe(
      this, [](bool value) { Apply([value](auto& race) { race.SetCheckReward(value); }); });
  ActionEvent::OnGetMyPlace.Subscribe(
      this, [](int place) { Apply([place](auto& race) { race.GetMyPlace(place); }); });
}

// A record that won't parse has been kept aside by now, and a new race takes its place.
void DataBirdRaceManager::Init() {
  if (std::optional<roost::UserDataBirdRace> stored =
          LoadRecord<roost::UserDataBirdRace>(BIRD_RACE)) {
    UserDataBirdRace = *stored;
    return;
  }
  UserDataBirdRace = {};
  UserDataBirdRace.SetTime();
  Save();
}

int DataBirdRaceManager::GetCurrentStreak() { return StreakAt(UserDataBirdRace.ProcessSeyes); }

int DataBirdRaceManager::GetNextStreak() {
  // The saturating sum keeps a huge stored step from overflowing, and `StreakAt` then brings it
  // back to the last step.
  return StreakAt(SaturatingAdd(UserDataBirdRace.ProcessSeyes, 1));
}

void DataBirdRaceManager::FirstTryBirdRace(int value) {
  Apply([value](auto& race) { race.FirstTryBirdRace(value); });
}

bool DataBirdRaceManager::IsRacing() {
  const roost::UserDataBirdRace& race = UserDataBirdRace;
  return race.isCheckClickPlay && !race.IsOverTime() && race.FirstTry <= 1;
}

void DataBirdRaceManager::CloseRace() {
  ActionEvent::OnSetCheckReward(true);
  // Set directly, with no save of its own: the handler of the next event saves the whole record,
  // this zero included, so the line must stay ahead of it.
  UserDataBirdRace.DartsLevels = 0;
  ActionEvent::OnSetCheckClickPlay(false);
  ActionEvent::OnSetCheckShowPopup(true);
}

void DataBirdRaceManager::EnterRaceLevel() {
  if (IsRacing()) Prefs::SetInt(KEY_RACE_LEVEL_OPEN, 1);
}

void DataBirdRaceManager::LeaveRaceLevel() { Prefs::Delete(KEY_RACE_LEVEL_OPEN); }

void DataBirdRaceManager::ScoreWin() {
  // Cleared before the test, so a win that does not count leaves no points of an earlier one
  // behind.
  WonPoints = 0;
  const bool counts = DataManager::UserTutorialData.isUnlockBirdRace &&
                      PlayFabManager::Instance().isLogin && IsRacing();
  if (!counts) return;
  // The climb must come before the points are read: a win at step 2 moves to step 3 and scores 4,
  // not 2.
  ActionEvent::OnUpdateProcessSeye(1);
  WonPoints = GetCurrentStreak();
  UserDataBirdRace.UpdateDartsLevels(WonPoints);
  UserDataBirdRace.FirstTry = 0;
  UserDataBirdRace.isShowPopup = false;
  Save();
  RewardGain::AddEventRewardCollect({REWARDEVENT::Bird_Race, WonPoints});
}

void DataBirdRaceManager::Save() { SaveRecord(BIRD_RACE, UserDataBirdRace); }

void DataBirdRaceManager::ResetData() {
  // With the stored record gone, `Init` finds nothing to load and takes its path for a new race.
  Prefs::Delete(BIRD_RACE);
  Init();
}

// The answer comes a frame later at the soonest, by when the race may have ended; and a player
// whose score never reached the backend is not on its board, only after everyone who is.
void DataBirdRaceManager::FindMyPlace() {
  // Captures nothing and reads the shared record at each call, so the copy held by the callback
  // judges the race as it is when the answer arrives.
  const auto running = [] {
    const roost::UserDataBirdRace& race = UserDataBirdRace;
    return race.isCheckClickPlay && race.DartsLevels > 0 && !race.IsOverTime();
  };
  if (!running() || !PlayFabManager::CanSend()) return;
  Backend::GetOwnBoardEntry(
      Const::KEY_BULLSEYES, BoardScope::Everybody,
      [running](const BoardEntry& own) {
        if (running() && own.value > 0) ActionEvent::OnGetMyPlace(own.position);
      },
      PlayFabManager::OnError);
}

}  // namespace roost
