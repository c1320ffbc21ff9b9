/*
 * Plays the tap sound and then either opens the store page, whose address comes from WebConfig, or
 * hides the popup.
 */
#include "services/review/popup_rate.h"

#include "data/config/web_config.h"
#include "data/settings/popup_setting.h"
#include "data/sound/sound_manager.h"
#include "platform/layout/binder.h"
#include "platform/outside/browser.h"

namespace roost {

ROOST_COMPONENT(PopupRate);

void PopupRate::Bind(Binder& bind) {
  bind.Field("tapSound", _tapSound);
  bind.Handler("Review", &PopupRate::Review);
  bind.Handler("CloseToSetting", &PopupRate::CloseToSetting);
}

void PopupRate::Review() {
  SoundManager::Instance().PlaySfxRewind(_tapSound);
  Browser::Open(WebConfig::Instance().storePage);
}

void PopupRate::CloseToSetting() {
  SoundManager::Instance().PlaySfxRewind(_tapSound);
  // The settings open from the hide callback, so the two popups follow one another instead of
  // overlapping.
  Close([] { PopupSetting::Instance().Show(); });
}

}  // namespace roost
