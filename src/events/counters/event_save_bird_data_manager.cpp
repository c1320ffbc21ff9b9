#include "events/counters/event_save_bird_data_manager.h"

#include "events/counters/counter_progress.h"
#include "framework/action_event.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kTargets[] = {50, 80, 120, 180, 300};

}  // namespace

ROOST_COMPONENT(EventSaveBirdDataManager);

void EventSaveBirdDataManager::OnCreate() {
  ActionEvent::OnUpdateSaveBirdProgress.Subscribe(this, UpdateSaveBirdProgress);
  ActionEvent::OnSaveBirdProgressCreateNew.Subscribe(this, OnCreateNewEventSaveBird);
}

int EventSaveBirdDataManager::GetTargetAmount() {
  return TargetAfter(SaveBirdCount.Get(), kTargets);
}

// Before the first cycle there is no target, and so no chest.
bool EventSaveBirdDataManager::IsChestFull() {
  const int target = SaveBirdTargetAmount.Get();
  return !SaveBirdClaimed.Get() && target > 0 && SaveBirdCurrentAmount.Get() >= target;
}

void EventSaveBirdDataManager::UpdateSaveBirdProgress(int birdSlot) {
  SaveBirdNewAmount.Set(birdSlot);
  SaveBirdCurrentAmount.Add(birdSlot);
}

void EventSaveBirdDataManager::OnCreateNewEventSaveBird() {
  SaveBirdTargetType.Set(Random::Range(0, kTargetTypes));
  SaveBirdTargetAmount.Set(GetTargetAmount());
  SaveBirdNewAmount.Set(0);
  SaveBirdCurrentAmount.Set(0);
  SaveBirdClaimed.Set(false);
}

}  // namespace roost
