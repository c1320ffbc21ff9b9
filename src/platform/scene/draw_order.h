#pragma once

#include <optional>
#include <vector>

#include "platform/scene/surface.h"

namespace roost {

struct PlacedSurface {
  Surface* surface;
  Appearance appearance;

  /// Whether it would take a tap at `point` of the canvas, were nothing above it.
  bool IsHit(Vec2 point) const;
};

/// Every active surface on the stage at one moment, lowest first: by layer, then screen, then
/// canvas order, then tree order. Valid until the end of the frame.
class DrawOrder {
 public:
  DrawOrder();
  /// The surfaces of `screen`, which is built but not yet active, as they will be once it is: what
  /// a screen that is on its way will draw.
  explicit DrawOrder(const Node& screen);

  const std::vector<PlacedSurface>& Surfaces() const { return _surfaces; }
  void Draw(DrawList& list) const;
  /// What lies just out of view in the lists, whose pictures are to be made ahead: never shown.
  void DrawAhead(DrawList& list) const;
  /// The topmost surface that takes a tap at `point` of the canvas, or null.
  const PlacedSurface* HitAt(Vec2 point) const;

 private:
  /// Adds the surfaces of `node` and all below it to `into`. Returns the active nodes it met.
  int Collect(const Node& node, const Appearance& parent, std::vector<PlacedSurface>& into) const;
  /// How `node` is drawn, having looked at it and its components; nothing where it is not drawn.
  std::optional<Appearance> Look(const Node& node, const Appearance& parent) const;
  /// Shares out the walk of `node` among threads where the last walk met many nodes there: its
  /// own surfaces are one part, and each of its children another, itself shared out if large.
  void Spread(const Node& node, const Appearance& parent) const;

  std::vector<PlacedSurface> _surfaces;
  const Node* _foreseen = nullptr;
};

}  // namespace roost
