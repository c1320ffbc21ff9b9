#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// Two layers of cloud that cross the sky in turn, and a flock that flies the other way.
class DriftingSky : public Component {
 public:
  /// Does nothing once they are moving.
  void Start();

 private:
  void Bind(Binder& bind) override;

  std::vector<Ref<Node>> _sky;
  Ref<Node> _birdFly;
  Ref<Node> _pivotLeft;
  Ref<Node> _pivotRight;
  float _duration = 50;
  bool _started = false;
};

}  // namespace roost
