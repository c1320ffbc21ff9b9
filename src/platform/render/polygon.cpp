#include "platform/render/polygon.h"

#include <algorithm>

namespace roost {
namespace {

/// Keeps the side of the line x = `limit`, or y = `limit` when not `kAcrossX`, that `direction`
/// (1 or -1) points to. Every piece is cut like this a few times a frame, so the axis is fixed at
/// compile time and the corners stay in registers.
template <bool kAcrossX>
void Cut(Polygon& polygon, float limit, float direction) {
  const auto along = [](Vec2& point) -> float& { return kAcrossX ? point.x : point.y; };
  const std::array<Vec2, 12> whole = polygon.points;
  const int count = polygon.count;
  int kept = 0;
  const auto keep = [&](Vec2 point) {
    if (kept < std::ssize(polygon.points)) polygon.points[kept++] = point;
  };
  for (int i = 0; i < count; ++i) {
    Vec2 from = whole[i];
    Vec2 to = whole[i + 1 < count ? i + 1 : 0];
    const float fromDepth = (along(from) - limit) * direction;
    const float toDepth = (along(to) - limit) * direction;
    if (fromDepth >= 0) keep(from);
    if (fromDepth * toDepth < 0) {
      Vec2 crossing = Lerp(from, to, fromDepth / (fromDepth - toDepth));
      along(crossing) = limit;
      keep(crossing);
    }
  }
  polygon.count = kept;
}

/// Whether the shape is still the upright rectangle it began as, corners in the order of
/// `CornersOf`, with an area: most pieces are, and cutting one by a rectangle is a matter of
/// choosing sides.
bool IsUpright(const Polygon& polygon) {
  const Vec2 &lowerLeft = polygon.points[0], &lowerRight = polygon.points[1],
             &upperRight = polygon.points[2], &upperLeft = polygon.points[3];
  return polygon.count == 4 && lowerLeft.x < lowerRight.x && lowerLeft.y < upperLeft.y &&
         lowerRight.y == lowerLeft.y && upperRight.x == lowerRight.x &&
         upperRight.y == upperLeft.y && upperLeft.x == lowerLeft.x;
}

}  // namespace

Polygon::Polygon(const std::array<Vec2, 4>& corners) { std::ranges::copy(corners, points.begin()); }

void Polygon::Clip(const Rect& rect) {
  if (IsUpright(*this)) {
    // The corners that the cuts below would give, to the bit and in their order: a cut along the
    // bottom starts the outline at its lower right corner.
    const bool bottomCut = points[0].y < rect.min.y;
    const Rect kept{
        {points[0].x < rect.min.x ? rect.min.x : points[0].x, bottomCut ? rect.min.y : points[0].y},
        {points[2].x > rect.max.x ? rect.max.x : points[2].x,
         points[2].y > rect.max.y ? rect.max.y : points[2].y}};
    if (kept.min.x < kept.max.x && kept.min.y < kept.max.y) {
      const std::array<Vec2, 4> corners{kept.min, Vec2{kept.max.x, kept.min.y}, kept.max,
                                        Vec2{kept.min.x, kept.max.y}};
      std::ranges::rotate_copy(corners, corners.begin() + (bottomCut ? 1 : 0), points.begin());
      return;
    }
  }
  const Rect bounds = Bounds();
  if (bounds.min.x < rect.min.x) Cut<true>(*this, rect.min.x, 1);
  if (bounds.max.x > rect.max.x) Cut<true>(*this, rect.max.x, -1);
  if (bounds.min.y < rect.min.y) Cut<false>(*this, rect.min.y, 1);
  if (bounds.max.y > rect.max.y) Cut<false>(*this, rect.max.y, -1);
}

void Polygon::Transform(const Affine& transform) {
  for (int i = 0; i < count; ++i) points[i] = transform.Apply(points[i]);
}

Rect Polygon::Bounds() const {
  Rect bounds{points[0], points[0]};
  for (int i = 1; i < count; ++i) {
    bounds.min = {std::min(bounds.min.x, points[i].x), std::min(bounds.min.y, points[i].y)};
    bounds.max = {std::max(bounds.max.x, points[i].x), std::max(bounds.max.y, points[i].y)};
  }
  return bounds;
}

float Polygon::Area() const {
  float doubled = 0;
  for (int i = 2; i < count; ++i) {
    doubled += Affine{points[i - 1] - points[0], points[i] - points[0]}.Determinant();
  }
  return std::abs(doubled) / 2;
}

}  // namespace roost
