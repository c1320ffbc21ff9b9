#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/render/picture.h"

namespace roost {

inline constexpr Rect kNoClip{{-1e6F, -1e6F}, {1e6F, 1e6F}};

/// What a node inherits from those above it.
struct DrawState {
  /// From the node's own space to the canvas, whose origin is its lower left corner.
  Affine transform;
  float alpha = 1;
  /// In canvas units.
  Rect clip = kNoClip;
};

enum class Blend { Normal, Add };

/// How a picture's pixels reach the screen.
struct Paint {
  Color tint;
  Blend blend = Blend::Normal;
  /// Drains the picture of colour before the tint is applied.
  bool grey = false;
};

/// A convex four-sided piece of an artwork, or of plain colour, placed on the canvas.
struct DrawItem {
  /// Null for plain colour.
  const Artwork* art = nullptr;
  /// In the artwork's units.
  std::array<Vec2, 4> corners;
  Affine toCanvas;
  Rect clip;
  Paint paint;
  /// Canvas units for each of the artwork's: now, and were no node scaled.
  float scale = 1;
  float restScale = 1;
};

/// One frame's picture, back to front. Filling it touches no pixels and needs no window. Rectangles
/// and points are in the space of the `DrawState` that comes with them.
class DrawList {
 public:
  /// Stretches the whole of `picture` over `destination`. An empty picture draws nothing.
  void AddPicture(const DrawState& state, Picture picture, Rect destination, Color tint = kWhite,
                  Blend blend = Blend::Normal);
  void AddRect(const DrawState& state, Rect rect, Color color, Blend blend = Blend::Normal);

  /// Draws the `corners` of `art`, which `placement` takes from the artwork's units to the state's.
  /// `detail` is the scale to rasterise for; 0 takes it from `placement`.
  void AddPiece(const DrawState& state, const Artwork* art, const std::array<Vec2, 4>& corners,
                const Affine& placement, const Paint& paint, float detail = 0);

  /// Draws `item` as it stands.
  void Add(const DrawItem& item) { _items.push_back(item); }
  void Add(std::span<const DrawItem> items) {
    _items.insert(_items.end(), items.begin(), items.end());
  }

  std::span<const DrawItem> Items() const { return _items; }
  void Clear() { _items.clear(); }
  /// Makes room for `count` items, so that adding them moves none.
  void Reserve(std::size_t count) { _items.reserve(count); }

  /// Whether the two give the same pixels item by item: colours count as equal when the window
  /// receives the same bytes, so the long tail of a fade draws nothing new.
  bool LooksLike(const DrawList& other) const;

 private:
  std::vector<DrawItem> _items;
};

/// Canvas units for each of the artwork's that `transform` gives, as the detail to rasterise for.
float ScaleOf(const Affine& transform);

/// Whether the two give the same pixels: colours count as equal when the window receives the same
/// bytes.
bool LooksSame(const DrawItem& a, const DrawItem& b);
/// The same, wherever each is placed on the canvas and at whatever scale.
bool LooksAlike(const DrawItem& a, const DrawItem& b);

constexpr std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// The transform that lays `from`, which must not be empty, over `to`.
constexpr Affine Stretching(const Rect& from, const Rect& to) {
  const Vec2 scale{to.Width() / from.Width(), to.Height() / from.Height()};
  return {{scale.x, 0}, {0, scale.y}, to.min - from.min * scale};
}

}  // namespace roost
