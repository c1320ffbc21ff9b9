/*
 * Keeps the save-the-birds cycle in stored values and changes it in answer to two `ActionEvent`
 * notifications: one adds birds, the other begins a cycle. The target is stored when a cycle
 * begins and checked at each read, so a damaged value is replaced from the table.
 */
#include "events/counters/event_save_bird_data_manager.h"

#include "events/counters/counter_progress.h"
#include "framework/action_event.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"

namespace roost {
namespace {

constexpr int kTargets[] = {50, 80, 120, 180, 300};

}  // namespace

ROOST_COMPONENT(EventSaveBirdDataManager);

void EventSaveBirdDataManager::OnCreate() {
  ActionEvent::OnUpdateSaveBirdProgress.Subscribe(this, UpdateSaveBirdProgress);
  ActionEvent::OnSaveBirdProgressCreateNew.Subscribe(this, OnCreateNewEventSaveBird);
}

int EventSaveBirdDataManager::TargetAmount::Get() const {
  const std::string_view key = kStored.key;
  // A value that is not an integer reads as the fallback, whichever it is.
  const int stored = Prefs::GetInt(key, 0);
  if (stored > 0 && stored == Prefs::GetInt(key, -1)) return stored;
  // Before the first cycle a missing target is normal, so nothing is logged or written.
  if (SaveBirdTargetType.Get() == kNone) return kNone;
  const int mended = GetTargetAmount();
  Log::Warning(Format("The save-the-birds target \"{0}\" read \"{1}\", and is mended to {2}", key,
                      Prefs::Has(key) ? Prefs::Describe(key) : "nothing", mended));
  // Must come before the `Set` below, which overwrites the value under this key.
  Prefs::KeepUnreadable(key);
  kStored.Set(mended);
  return mended;
}

int EventSaveBirdDataManager::GetTargetAmount() {
  // The table is indexed by cycles claimed: 0 gives 50, 2 gives 120, and 4 or more give 300.
  return TargetAfter(SaveBirdCount.Get(), kTargets);
}

// Before the first cycle there is no target, and so no chest.
bool EventSaveBirdDataManager::IsChestFull() {
  const int target = SaveBirdTargetAmount.Get();
  return !SaveBirdClaimed.Get() && target > 0 && SaveBirdCurrentAmount.Get() >= target;
}

void EventSaveBirdDataManager::UpdateSaveBirdProgress(int birdSlot) {
  // The new amount is replaced while the total grows: 10 birds and then 5 leave 5 new and 15 in
  // total.
  SaveBirdNewAmount.Set(birdSlot);
  SaveBirdCurrentAmount.Add(birdSlot);
}

void EventSaveBirdDataManager::OnCreateNewEventSaveBird() {
  SaveBirdTargetType.Set(Random::Range(0, kTargetTypes));
  // Reads `SaveBirdCount`, so a claim has to be counted before the new cycle is announced, or the
  // old target comes back.
  SaveBirdTargetAmount.Set(GetTargetAmount());
  SaveBirdNewAmount.Set(0);
  SaveBirdCurrentAmount.Set(0);
  SaveBirdClaimed.Set(false);
}

}  // namespace roost
