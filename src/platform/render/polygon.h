#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace roost {

/// A convex shape that began with four corners, with room to be cut by two rectangles.
struct Polygon {
  explicit Polygon(const std::array<Vec2, 4>& corners);

  /// Keeps what lies inside `rect`.
  void Clip(const Rect& rect);
  void Transform(const Affine& transform);
  Rect Bounds() const;
  float Area() const;

  std::array<Vec2, 12> points;
  int count = 4;
};

}  // namespace roost
