/*
 * Feeds the home-screen counter from the saved save-the-birds counters and decides what a tap on
 * it does. The base class gets its numbers through Progress and CycleEnd, while three events make
 * the widget animate a gain, rewrite its texts or start over. OnStart serves both as the first
 * draw and as the answer to updated progress, so it picks the bird again before it redraws.
 */
#include "events/save_bird/event_save_bird.h"

#include <algorithm>

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/daily_service.h"
#include "events/save_bird/popup_event_open_chest.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

using SaveBird = EventSaveBirdDataManager;

// Fills in the message alone. Whether the event is open is decided by
// AppConfig::UnlockEventSaveBird, so the two must agree.
constexpr int kUnlockLevel = 15;

}  // namespace

ROOST_COMPONENT(EventSaveBird);

int EventSaveBird::TargetType() { return SaveBird::SaveBirdTargetType.Get(); }
int EventSaveBird::TargetAmount() { return SaveBird::SaveBirdTargetAmount.Get(); }
int EventSaveBird::NewAmount() { return SaveBird::SaveBirdNewAmount.Get(); }
int EventSaveBird::CurrentAmount() { return SaveBird::SaveBirdCurrentAmount.Get(); }

void EventSaveBird::Bind(Binder& bind) {
  bind.Field("targetTypes", targetTypes);
  bind.Handler("OpenChest", &EventSaveBird::OpenChest);
}

void EventSaveBird::OnCreate() {
  ActionEvent::OnSaveBirdProgressDoValue.Subscribe(this, &EventSaveBird::UpdateProgressValue);
  ActionEvent::OnSaveBirdProgressText.Subscribe(this, &EventSaveBird::UpdateTextProgress);
  ActionEvent::OnSaveBirdProgressUpdated.Subscribe(this, &EventSaveBird::OnStart);
}

void EventSaveBird::OnStart() {
  ShowTargetTypeAvatar();
  Redraw();
}

void EventSaveBird::ShowTargetTypeAvatar() {
  const int type = TargetType();
  // A type outside the list hides all the birds.
  for (int id = 0; id < std::ssize(targetTypes); ++id) targetTypes[id]->SetActive(id == type);
}

CounterProgress EventSaveBird::Progress() const {
  return {.current = CurrentAmount(),
          .pending = NewAmount(),
          .target = TargetAmount(),
          .claimed = SaveBird::SaveBirdClaimed.Get()};
}

DateTime EventSaveBird::CycleEnd() const { return DailyService::kEndOfSaveBird.Get(); }

void EventSaveBird::ClearPending() { SaveBird::SaveBirdNewAmount.Set(0); }

// The first check that fails decides the answer, and a chest already claimed gives none. With a
// target of 20 and 14 birds saved, the last message gets 6; the max keeps that number from going
// below 0.
void EventSaveBird::OpenChest() {
  if (!GlobalSetting::NetworkRequirement()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_internet"));
  }
  if (!AppConfig::UnlockEventSaveBird()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", kUnlockLevel));
  }
  if (SaveBird::SaveBirdClaimed.Get()) return;
  if (SaveBird::IsChestFull()) return PopupEventOpenChest::Instance().Open();
  Noti::Instance().ShowNoti(
      GameLanguage::Get("txt_event_save_bird_desc", std::max(TargetAmount() - CurrentAmount(), 0)));
}

}  // namespace roost
