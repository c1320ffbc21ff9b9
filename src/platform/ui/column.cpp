/*
 * Stacks children downwards in one block or, when wrapping, in as many stacks as the height calls
 * for. Both ways get their starting edge from PlaceBlock and then walk down, subtracting each
 * child's height and the spacing. Only the single stack can resize the node.
 */
#include "platform/ui/column.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Column);

bool ParseValue(std::string_view text, ColumnWrap& value) {
  if (text != "left" && text != "right") return false;
  value = text == "left" ? ColumnWrap::Left : ColumnWrap::Right;
  return true;
}

void Column::Bind(Binder& bind) { bind.Field("wrap", _wrap); }

void Column::Arrange() {
  const std::vector<Node*>& items = Items();
  if (_wrap != ColumnWrap::None) return ArrangeWrapped(items);
  // Starts one spacing short, as the loop adds one for each child: three children of 10 with a
  // spacing of 2 give -2 + 36 = 34.
  Vec2 size{0, items.empty() ? 0 : -_spacing.y};
  for (const Node* item : items) {
    size = {std::max(size.x, SizeOf(*item).x), size.y + SizeOf(*item).y + _spacing.y};
  }
  const Rect block = PlaceBlock(size, false, _fit);
  float top = block.max.y;
  for (Node* item : items) {
    const Vec2 own = SizeOf(*item);
    PlaceItem(*item, {block.min.x + (size.x - own.x) * _align.fraction.x, top - own.y});
    top -= own.y + _spacing.y;
  }
}

void Column::ArrangeWrapped(const std::vector<Node*>& items) {
  const bool toLeft = _wrap == ColumnWrap::Left;
  // A block that fills the padded room leaves nothing to align, so PlaceBlock returns that room
  // itself.
  const Rect inner =
      PlaceBlock(GetNode().Size() - _padding.leftBottom - _padding.rightTop, false, false);
  // Each stack is as wide as its widest child; the first lies on the side away from the wrap.
  float edge = toLeft ? inner.max.x : inner.min.x;
  size_t first = 0;
  while (first < items.size()) {
    size_t end = first;
    float height = 0;
    float width = 0;
    // The first child is taken unchecked, so one taller than the node still gets a stack and the
    // outer loop moves on.
    do {
      height += SizeOf(*items[end]).y + (end > first ? _spacing.y : 0);
      width = std::max(width, SizeOf(*items[end]).x);
      ++end;
    } while (end < items.size() && height + _spacing.y + SizeOf(*items[end]).y <= inner.Size().y);
    const float left = toLeft ? edge - width : edge;
    float top = inner.max.y;
    for (size_t index = first; index < end; ++index) {
      const Vec2 own = SizeOf(*items[index]);
      PlaceItem(*items[index], {left + (width - own.x) * _align.fraction.x, top - own.y});
      top -= own.y + _spacing.y;
    }
    edge = toLeft ? left - _spacing.x : left + width + _spacing.x;
    first = end;
  }
}

}  // namespace roost
