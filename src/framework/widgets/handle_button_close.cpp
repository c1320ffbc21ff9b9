/*
 * Restarts a delayed scale tween at each activation, from the initial scale to the end scale.
 */
#include "framework/widgets/handle_button_close.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(HandleButtonClose);

void HandleButtonClose::Bind(Binder& bind) {
  bind.Field("initScale", _initScale);
  bind.Field("endScale", _endScale);
  bind.Field("duration", _duration);
  bind.Field("delayTime", _delayTime);
  bind.Field("ease", _ease);
}

void HandleButtonClose::OnActivate() {
  // A tween still running from the last activation would go on writing the scale against the new
  // one.
  _bounce.Kill();
  GetNode().SetScale(_initScale);
  _bounce = Tweens::Scale(GetNode(), _endScale, _duration).SetEase(_ease).SetDelay(_delayTime);
}

}  // namespace roost
