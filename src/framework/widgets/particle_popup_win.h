#pragma once

#include "platform/scene/component.h"

namespace roost {

class Particles;

/// Starts confetti as wide as the screen when first active; in a layout, `<confettiRain/>`.
class ParticlePopupWin : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Particles> _particle;
};

}  // namespace roost
