#pragma once

#include <optional>

#include "platform/scene/surface.h"

namespace roost {

/// Takes a node and all beneath it out of the tree order, to a place of their own in the draw
/// order.
class Canvas : public Component {
 public:
  /// Without one, the layer is inherited.
  std::optional<Layer> layer;
  /// Within the layer; and on `Layer::Screen`, within the node's own screen.
  int order = 0;

  void Restyle(Appearance& look) const override;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace roost
