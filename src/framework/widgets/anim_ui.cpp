/*
 * Drops the panel one canvas height down on first activation and tweens it back up to the height
 * it had at creation.
 */
#include "framework/widgets/anim_ui.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {

ROOST_COMPONENT(AnimUI);

void AnimUI::Bind(Binder& bind) {
  bind.Field("ease", _ease);
  bind.Field("animType", _animType);
  bind.Field("duration", _duration);
  bind.Field("delay", _delay);
}

void AnimUI::OnFirstActive() {
  // Hiding comes first because `ShowAnim` starts its tween from wherever the panel is at that
  // moment.
  HideAnim(_animType);
  ShowAnim(_animType);
}

void AnimUI::HideAnim(TypeAnim type) {
  if (type == TypeAnim::ToBotFormTop) GetNode().anchoredPosition = {0, -Stage::CanvasSize().y};
}

void AnimUI::ShowAnim(TypeAnim type) {
  if (type != TypeAnim::ToBotFormTop) return;
  Tweens::AnchorPosY(GetNode(), _originalPos.y, _duration).SetEase(_ease).SetDelay(_delay);
}

}  // namespace roost
