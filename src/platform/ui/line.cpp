/*
 * Builds a stroke from pieces of one disc: a whole disc at each point for ends and joints, and a
 * stretched strip between neighbours.
 */
#include "platform/ui/line.h"

#include "platform/layout/binder.h"
#include "platform/render/raster/disc.h"

namespace roost {

ROOST_COMPONENT(Line);

void Line::Bind(Binder& bind) {
  bind.Field("points", points);
  bind.Field("width", width);
}

void Line::Draw(DrawList& list, const DrawState& state, Rect) {
  const Artwork& disc = Disc();
  const Rect& whole = disc.Bounds();
  const float scale = width / 2 / kDiscRadius;
  // A stroke is the disc's middle column, drawn out; it brings the disc's soft edge with it.
  const Rect column{{-0.5F, whole.min.y}, {0.5F, whole.max.y}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    list.AddPiece(state, &disc, CornersOf(whole), Affine::From(points[i], 0, {scale, scale}),
                  {color});
    // Equal neighbours give no direction, and their distance of 0 would be divided by.
    if (i == 0 || points[i] == points[i - 1]) continue;
    const Vec2 along = points[i] - points[i - 1];
    const Vec2 across = Vec2{-along.y, along.x} / along.Length() * scale;
    // The strip is 1 wide and centred on 0, so it spans the segment exactly when placed at its
    // midpoint.
    list.AddPiece(state, &disc, CornersOf(column), {along, across, points[i] - along / 2}, {color},
                  scale);
  }
}

}  // namespace roost
