/*
 * Measures the children, then places them left to right in a block as tall as the tallest.
 */
#include "platform/ui/row.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Row);

void Row::Arrange() {
  const std::vector<Node*>& items = Items();
  // Minus one spacing cancels the surplus one: widths 50 and 70 with spacing 10 give 130.
  Vec2 size{items.empty() ? 0 : -_spacing.x, 0};
  for (const Node* item : items) {
    size = {size.x + SizeOf(*item).x + _spacing.x, std::max(size.y, SizeOf(*item).y)};
  }
  const Rect block = PlaceBlock(size, _fit, false);
  float left = block.min.x;
  for (Node* item : items) {
    PlaceItem(*item, {left, block.min.y + (size.y - SizeOf(*item).y) * _align.fraction.y});
    left += SizeOf(*item).x + _spacing.x;
  }
}

}  // namespace roost
