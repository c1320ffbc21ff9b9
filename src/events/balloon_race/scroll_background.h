#pragma once

#include "platform/scene/component.h"

namespace roost {

/// A layer of the balloon race's sky that follows the track at a fraction of its speed, so that
/// the far clouds drift slower than the near ones. A decor layer waits until the track reaches it.
class ScrollBackground : public Component {
 public:
  /// Follows the content's current height.
  void MoveMent();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _contentTrans;
  bool _isDecor = false;
  float parallaxEfect = 0.5F;
  float _start = 0;
};

}  // namespace roost
