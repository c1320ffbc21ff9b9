/*
 * Runs the wheel's home icon and the dot on it, both from the streak held by
 * LuckyWheelDataManager. The text and the dot refresh when first active and again on their own
 * events, so whoever changes the streak must raise those events. A tap opens the popup after a
 * network check and a level check.
 */
#include "events/lucky_wheel/lucky_wheel.h"

#include "data/config/app_config.h"
#include "data/config/game_config.h"
#include "data/language/game_language.h"
#include "data/sound/sound_manager.h"
#include "events/counters/counter_progress.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/lucky_wheel/popup_lucky_wheel.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

// Used in the message alone; AppConfig::UnlockLuckyWheel decides the lock, so a change of level
// must be made in both.
constexpr int kUnlockLevel = 30;

}  // namespace

ROOST_COMPONENT(LuckyWheel);
ROOST_COMPONENT(NotiLuckyWheel);

int LuckyWheel::TargetAmount() { return LuckyWheelDataManager::GetTarget(); }
int LuckyWheel::CurrentAmount() { return LuckyWheelDataManager::LuckyWheelCurrentAmount.Get(); }

void LuckyWheel::Bind(Binder& bind) {
  bind.Field("textProgress", textProgress);
  bind.Handler("OpenLuckyWheel", &LuckyWheel::OpenLuckyWheel);
}

void LuckyWheel::OnCreate() {
  LuckyWheelConst::OnLuckyWheelProgressUpdated.Subscribe(this, &LuckyWheel::UpdateTextProgress);
}

void LuckyWheel::UpdateTextProgress() {
  textProgress->SetText(CountText("{0}/{1}", CurrentAmount(), TargetAmount()));
}

void LuckyWheel::OpenLuckyWheel() {
  SoundManager::Instance().PlayUIButtonClick();
  // Checked first, so a player who is offline and also below the level is told about the
  // connection.
  if (!GlobalSetting::NetworkRequirement()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_internet"));
  }
  if (!AppConfig::UnlockLuckyWheel()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_unlock_bird_at_level", kUnlockLevel));
  }
  PopupLuckyWheel::Instance().Open(true);
}

void NotiLuckyWheel::Bind(Binder& bind) { bind.Field("objNotiIcon", objNotiIcon); }

void NotiLuckyWheel::OnCreate() {
  LuckyWheelConst::OnNotiLuckyWheelUpdated.Subscribe(this, &NotiLuckyWheel::UpdateNotiIconDisplay);
}

bool NotiLuckyWheel::OnCheckHasNoti() {
  // Reaching the target exactly is enough, the same test by which the popup offers its free spin.
  return LuckyWheel::CurrentAmount() >= LuckyWheel::TargetAmount();
}

void NotiLuckyWheel::UpdateNotiIconDisplay() {
  _hasNoti = OnCheckHasNoti();
  GameConfig::HasNotiLuckyWheel = _hasNoti;
  objNotiIcon->SetActive(_hasNoti);
}

}  // namespace roost
