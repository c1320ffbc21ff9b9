#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Spins its node about the vertical axis, like a coin on its edge.
class Rotate : public Component {
 private:
  void OnFirstActive() override { _fullWidth = GetNode().scale.x; }
  void OnFrame() override;

  float _angle = 0;
  float _fullWidth = 1;
};

}  // namespace roost
