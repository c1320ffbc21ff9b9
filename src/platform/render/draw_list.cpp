/*
 * Turns pictures, rectangles and pieces into draw items, and decides when two items or lists would
 * look the same. `AddPicture` and `AddRect` both end in `AddPiece`, which applies the inherited
 * transform, clip and alpha, so a finished item stands on its own.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace roost {
namespace {

/// Half a step of an 8-bit channel.
constexpr float kFaintest = 0.5F / 255;

/// A channel as the window receives it.
int Byte(float value) { return static_cast<int>(std::clamp(value, 0.F, 1.F) * 255 + 0.5F); }

// Colour is multiplied by alpha before rounding, so tints that differ by less than the window can
// show compare equal: red 1 at alpha 0.5 or 0.501 gives 128 either way.
std::array<int, 4> Channels(const Paint& paint) {
  const auto [r, g, b, alpha] = paint.tint;
  return {Byte(r * alpha), Byte(g * alpha), Byte(b * alpha), Byte(alpha)};
}

}  // namespace

float ScaleOf(const Affine& transform) {
  // A picture stretched far along one axis is not given that much detail along both.
  constexpr float kMaxUnevenness = 4;
  // Axis lengths ignore rotation. Lengths 3 and 2 give 3, but 10 and 1 give 4, the shorter one
  // times the limit.
  const float x = std::sqrt(transform.xAxis.SquaredLength());
  const float y = std::sqrt(transform.yAxis.SquaredLength());
  return std::min(std::max(x, y), std::min(x, y) * kMaxUnevenness);
}

bool LooksSame(const DrawItem& a, const DrawItem& b) {
  return a.toCanvas == b.toCanvas && a.scale == b.scale && a.restScale == b.restScale &&
         LooksAlike(a, b);
}

bool LooksAlike(const DrawItem& a, const DrawItem& b) {
  return a.art == b.art && a.corners == b.corners && a.clip == b.clip &&
         a.paint.blend == b.paint.blend && a.paint.grey == b.paint.grey &&
         Channels(a.paint) == Channels(b.paint);
}

bool DrawList::LooksLike(const DrawList& other) const {
  return std::ranges::equal(_items, other._items, LooksSame);
}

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
  // Fainter than this rounds to no light at all, as a fade's long tail does.
  if (alpha < kFaintest) return;
  // `detail` changes only the scales, not where the piece lies. With a detail of 3 under a node
  // scaled by 2, `restScale` is 3 and `scale` is 6.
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
