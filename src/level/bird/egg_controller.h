#pragma once

#include "platform/scene/component.h"

namespace roost {

class AnimBase;

/// The egg that hides a bird's colour.
class EggController : public Component {
 public:
  /// Starts to wobble after a random wait, so that neighbours are out of step.
  void WaitSetAnimIdle();
  /// Breaks and vanishes. `onBird` runs as the shell parts.
  void SetAnim(Action onBird = {});

 private:
  void Bind(Binder& bind) override;

  Ref<AnimBase> _anim;
  StepsHandle _wait;
};

}  // namespace roost
