#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace roost {

/// A smooth stroke through points in its node's space, with round ends and joints.
class Line : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 8;

  void Draw(DrawList& list, const DrawState& state, Rect rect) override;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace roost
