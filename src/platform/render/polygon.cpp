#include "platform/render/polygon.h"

namespace roost {
namespace {

/// Keeps the side of the line `axis` = `limit` that `direction` (1 or -1) points to.
void Cut(Polygon& polygon, float Vec2::* axis, float limit, float direction) {
  const Polygon whole = polygon;
  polygon.count = 0;
  const auto keep = [&](Vec2 point) {
    if (polygon.count < std::ssize(polygon.points)) polygon.points[polygon.count++] = point;
  };
  for (int i = 0; i < whole.count; ++i) {
    const Vec2 from = whole.points[i];
    const Vec2 to = whole.points[(i + 1) % whole.count];
    const float fromDepth = (from.*axis - limit) * direction;
    const float toDepth = (to.*axis - limit) * direction;
    if (fromDepth >= 0) keep(from);
    if (fromDepth * toDepth < 0) {
      Vec2 crossing = Lerp(from, to, fromDepth / (fromDepth - toDepth));
      crossing.*axis = limit;
      keep(crossing);
    }
  }
}

}  // namespace

Polygon::Polygon(const std::array<Vec2, 4>& corners) { std::ranges::copy(corners, points.begin()); }

void Polygon::Clip(const Rect& rect) {
  const Rect bounds = Bounds();
  if (bounds.min.x < rect.min.x) Cut(*this, &Vec2::x, rect.min.x, 1);
  if (bounds.max.x > rect.max.x) Cut(*this, &Vec2::x, rect.max.x, -1);
  if (bounds.min.y < rect.min.y) Cut(*this, &Vec2::y, rect.min.y, 1);
  if (bounds.max.y > rect.max.y) Cut(*this, &Vec2::y, rect.max.y, -1);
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
