/*
 * Gathers the children to lay out, finds the place for their block and moves each child there.
 * Items has to run first, because it refreshes the rectangle that SizeOf, PlaceBlock and PlaceItem
 * read. PlaceBlock comes next, as it may resize the node, and PlaceItem last.
 */
#include "platform/ui/arrangement.h"

#include "platform/layout/binder.h"
#include "platform/layout/placement.h"

namespace roost {

ROOST_COMPONENT(Unarranged);

bool ParseValue(std::string_view text, Alignment& value) {
  Rect anchors;
  if (!ParseAnchors(text, anchors)) return false;
  value.fraction = anchors.Center();
  return true;
}

bool ParseValue(std::string_view text, Padding& value) {
  Rect sides;
  if (!ParsePairs(text, sides)) return false;
  // The text names the top before the bottom, so the top arrives in `min` and the bottom in `max`.
  value = {{sides.min.x, sides.max.y}, {sides.max.x, sides.min.y}};
  return true;
}

void Arrangement::BindBase(Binder& bind) {
  bind.Field("spacing", _spacing);
  bind.Field("padding", _padding);
  bind.Field("align", _align);
  bind.Field("fit", _fit);
}

const std::vector<Node*>& Arrangement::Items() {
  _items.clear();
  const Node& node = GetNode();
  _rect = node.LocalRect();
  for (int index = 0; index < node.ChildCount(); ++index) {
    Node& item = node.Child(index);
    if (item.IsActiveSelf() && !item.Get<Unarranged>()) _items.push_back(&item);
  }
  return _items;
}

Rect Arrangement::PlaceBlock(Vec2 size, bool fitWidth, bool fitHeight) {
  Node& node = GetNode();
  const Vec2 padded = size + _padding.leftBottom + _padding.rightTop;
  const Vec2 growth = padded - _rect.Size();
  if ((fitWidth && growth.x != 0) || (fitHeight && growth.y != 0)) {
    node.sizeDelta += {fitWidth ? growth.x : 0, fitHeight ? growth.y : 0};
    _rect = node.LocalRect();
  }
  // A node 100 wide with a padded block of 60 has 40 to spare; a fraction of 0.5 puts 20 of it
  // before the left padding.
  const Vec2 corner = _rect.min + _padding.leftBottom + (_rect.Size() - padded) * _align.fraction;
  return {corner, corner + size};
}

void Arrangement::PlaceItem(Node& item, Vec2 corner) const {
  item.SetLocalPositionWithin(corner - item.RectWithin(_rect).min, _rect);
}

}  // namespace roost
