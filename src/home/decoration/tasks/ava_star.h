#pragma once

#include "platform/scene/component.h"

namespace roost {

/// A star that flies from the counter to the task that it pays for.
class AvaStar : public Component {
 public:
  /// Flies to `target` and nudges it; then hides and runs `callback`.
  void InitStar(Ref<Node> target, Action callback) { Run(Fly(target, std::move(callback))); }

 private:
  void Bind(Binder& bind) override;
  Steps Fly(Ref<Node> target, Action callback);

  Ref<Node> _vfx;
  float _duration = 1.3F;
};

}  // namespace roost
