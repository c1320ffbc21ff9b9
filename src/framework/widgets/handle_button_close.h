#pragma once

#include "platform/animation/tween.h"

namespace roost {

/// Keeps a close button out of sight for a moment at each activation, then bounces it in.
class HandleButtonClose : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  float _initScale = 0;
  float _endScale = 1;
  float _duration = 0.5;
  float _delayTime = 0.5;
  Ease _ease = Ease::OutBounce;
  Tween _bounce;
};

}  // namespace roost
