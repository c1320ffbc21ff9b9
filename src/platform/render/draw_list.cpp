#include "platform/render/draw_list.h"

namespace roost {
namespace {

/// A picture stretched far along one axis is not given that much detail along both.
constexpr float kMaxUnevenness = 4;

float ScaleOf(const Affine& transform) {
  const float x = std::sqrt(transform.xAxis.SquaredLength());
  const float y = std::sqrt(transform.yAxis.SquaredLength());
  return std::min(std::max(x, y), std::min(x, y) * kMaxUnevenness);
}

}  // namespace

void DrawList::AddPicture(const DrawState& state, Picture picture, Rect destination, Color tint,
                          Blend blend) {
  if (!picture) return;
  const Rect whole{{}, picture.Size()};
  AddPiece(state, picture.GetArtwork(), CornersOf(whole), Stretching(whole, destination),
           {tint, blend});
}

void DrawList::AddRect(const DrawState& state, Rect rect, Color color, Blend blend) {
  if (!rect.IsEmpty()) AddPiece(state, nullptr, CornersOf(rect), {}, {color, blend});
}

void DrawList::AddPiece(const DrawState& state, const Artwork* art,
                        const std::array<Vec2, 4>& corners, const Affine& placement,
                        const Paint& paint, float detail) {
  const float alpha = paint.tint.a * state.alpha;
  if (alpha <= 0) return;
  const float restScale = detail > 0 ? detail : ScaleOf(placement);
  _items.push_back({.art = art,
                    .corners = corners,
                    .toCanvas = state.transform * placement,
                    .clip = state.clip,
                    .paint = {paint.tint.WithAlpha(alpha), paint.blend, paint.grey},
                    .scale = restScale * ScaleOf(state.transform),
                    .restScale = restScale});
}

}  // namespace roost
