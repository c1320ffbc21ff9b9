#include "platform/ui/column.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Column);

void Column::Arrange() {
  const std::vector<Node*> items = Items();
  Vec2 size{0, items.empty() ? 0 : -_spacing.y};
  for (const Node* item : items) {
    size = {std::max(size.x, item->Size().x), size.y + item->Size().y + _spacing.y};
  }
  const Rect block = PlaceBlock(size, false, _fit);
  float top = block.max.y;
  for (Node* item : items) {
    const Vec2 own = item->Size();
    PlaceItem(*item, {block.min.x + (size.x - own.x) * _align.fraction.x, top - own.y});
    top -= own.y + _spacing.y;
  }
}

}  // namespace roost
