#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// A point of a rectangle, as fractions of its size from the lower left.
struct Alignment {
  Vec2 fraction{0.5, 0.5};
};

/// Takes the names and the numbers that a node's pivot does.
bool ParseValue(std::string_view text, Alignment& value);

/// The room kept free inside a rectangle's edges.
struct Padding {
  Vec2 leftBottom;
  Vec2 rightTop;
};

/// "left top right bottom", "x y", or one number.
bool ParseValue(std::string_view text, Padding& value);

/// The base of `Row`, `Column` and `Grid`, which place their node's active children in every
/// frame's layout step. A child's scale takes no room, so it may be animated freely.
class Arrangement : public Component {
 public:
  /// Places the children now, for code that needs their positions before the layout step.
  virtual void Arrange() = 0;

 protected:
  void BindBase(Binder& bind) override;
  void OnLayout() override { Arrange(); }

  /// Valid until the next call. Kept, as every arrangement is laid out in every frame.
  const std::vector<Node*>& Items();
  /// The size of `item`, one of `Items`, within the node as it is: its `Size`, without working
  /// out the node's rectangle, and those of the nodes above it, once again for each item.
  Vec2 SizeOf(const Node& item) const { return item.RectWithin(_rect).Size(); }

  /// Gives the place for a block of `size`, after fitting the node around it if the layout asks.
  Rect PlaceBlock(Vec2 size, bool fitWidth, bool fitHeight);
  /// Puts `item`'s lower left corner at `corner`.
  void PlaceItem(Node& item, Vec2 corner) const;

  Vec2 _spacing;
  Padding _padding;
  Alignment _align;
  bool _fit = false;

 private:
  std::vector<Node*> _items;
  /// The node's rectangle, as `Items` found it and `PlaceBlock` left it.
  Rect _rect;
};

/// Marks a child that its parent's arrangement leaves alone: a backdrop, say.
class Unarranged final : public Component {};

}  // namespace roost
