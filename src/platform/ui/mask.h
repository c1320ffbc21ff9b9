#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Cuts off whatever lies outside the node's rectangle, for drawing and for taps alike.
class Mask : public Component {
 public:
  void Restyle(Appearance& look) const override;
};

}  // namespace roost
