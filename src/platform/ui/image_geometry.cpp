/*
 * Works out fitted, filled and wedge shapes from its arguments alone.
 */
#include "platform/ui/image_geometry.h"

namespace roost {

Rect FitInto(Fit fit, Vec2 size, const Rect& box) {
  if (fit == Fit::Stretch) return box;
  const float x = box.Width() / size.x;
  const float y = box.Height() / size.y;
  // A 100 by 50 picture in a 200 by 200 box has ratios 2 and 4: Contain makes it 200 by 100, Cover
  // 400 by 200.
  const float scale = fit == Fit::Contain ? std::min(x, y) : std::max(x, y);
  return Rect{box.Center(), box.Center()}.Grown(size * scale / 2);
}

Rect FilledPart(Fill fill, float amount, const Rect& box) {
  Rect part = box;
  if (fill == Fill::Horizontal) part.max.x = Lerp(box.min.x, box.max.x, amount);
  if (fill == Fill::Vertical) part.max.y = Lerp(box.min.y, box.max.y, amount);
  return part;
}

std::array<Vec2, 4> Wedge(const Rect& box, float from, float to) {
  const auto rim = [&](float turns) {
    // The full size as radius, not half, keeps the box's corners inside the wedges.
    return box.Center() + Vec2{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)} * box.Size();
  };
  return {box.Center(), rim(from), rim((from + to) / 2), rim(to)};
}

}  // namespace roost
