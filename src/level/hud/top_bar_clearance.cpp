#include "level/hud/top_bar_clearance.h"

#include "framework/action_event.h"
#include "framework/popups/popup_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"

namespace roost {

ROOST_COMPONENT(TopBarClearance);

void TopBarClearance::Bind(Binder& bind) { bind.Field("fadeTime", _fadeTime); }

void TopBarClearance::OnCreate() {
  _group = &GetNode().GetOrAdd<Group>();
  ActionEvent::OnSetLayerCanvasBallance.Subscribe(this,
                                                  [this](bool raised) { _barsRaised = raised; });
}

void TopBarClearance::OnFrame() {
  // Asked every frame, so that a popup which closes without lowering the bars brings them back.
  const bool clear = _barsRaised && PopupManager::GetHasPopUp();
  if (clear == _cleared) return;
  _cleared = clear;
  Tweens::Fade(_group, clear ? 0 : 1, _fadeTime);
}

}  // namespace roost
