/*
 * Links the handler name used in layouts to the shared player's click, which is not restarted
 * while still sounding.
 */
#include "data/sound/sfx_tap_controller.h"

#include "data/sound/sound_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SfxTapController);

void SfxTapController::Bind(Binder& bind) {
  bind.Handler("OnClickButtonUI", &SfxTapController::OnClickButtonUI);
}

void SfxTapController::OnClickButtonUI() { SoundManager::Instance().PlayUIButtonClick(); }

}  // namespace roost
