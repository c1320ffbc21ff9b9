/*
 * Connects the home icon to the skin chest's saved counters and to three signals, which redraw it,
 * animate a gain or show a pointing hand. What the base class gets through Progress and CycleEnd
 * is read from the saved values at each call, so a redraw needs no copy kept here.
 */
#include "events/skin_chest/event_skin_chest.h"

#include "data/sound/sound_manager.h"
#include "events/counters/event_skin_chest_data_manager.h"
#include "events/daily_service.h"
#include "events/skin_chest/popup_event_skin_chest.h"
#include "platform/layout/binder.h"

namespace roost {

using Chest = EventSkinChestDataManager;

ROOST_COMPONENT(EventSkinChest);

void EventSkinChest::Bind(Binder& bind) {
  bind.Field("buttonHandPointer", buttonHandPointer);
  bind.Handler("Click", &EventSkinChest::Click);
}

void EventSkinChest::OnCreate() {
  SkinChestConst::OnSkinChestProgressUpdated.Subscribe(this, &EventSkinChest::Redraw);
  SkinChestConst::OnSkinChestValueUpdated.Subscribe(this, &EventSkinChest::AnimateGain);
  SkinChestConst::OnSkinChestHandPointerShown.Subscribe(this, &EventSkinChest::ShowHandPointer);
}

int EventSkinChest::TargetAmount() const { return Chest::GetTarget(); }
int EventSkinChest::NewAmount() const { return Chest::SkinChestNewAmount.Get(); }
int EventSkinChest::CurrentAmount() const { return Chest::SkinChestCurrentAmount.Get(); }

std::string EventSkinChest::TimeUp() {
  return TimeLeftText(DailyService::kEndOfSkinChest.Get() - DateTime::Now());
}

CounterProgress EventSkinChest::Progress() const {
  return {.current = CurrentAmount(),
          .pending = NewAmount(),
          .target = TargetAmount(),
          .claimed = Chest::SkinChestClaimed.Get()};
}

DateTime EventSkinChest::CycleEnd() const { return DailyService::kEndOfSkinChest.Get(); }

void EventSkinChest::ClearPending() { Chest::SkinChestNewAmount.Set(0); }

void EventSkinChest::ShowHandPointer(float delay) {
  buttonHandPointer->SetActive(true);
  // With a delay of 3 the hand goes after three seconds; at 0 or below no timer is started and it
  // stays up.
  if (delay > 0) After(delay, [this] { buttonHandPointer->SetActive(false); });
}

void EventSkinChest::Click() {
  SoundManager::Instance().PlayUIButtonClick();
  // While the cycle is marked as claimed, a tap makes its sound but opens nothing.
  if (Chest::SkinChestClaimed.Get()) return;
  PopupEventSkinChest::Instance().Open();
}

}  // namespace roost
