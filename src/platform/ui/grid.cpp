/*
 * Places children in equal cells, taking the column and row from each child's index. Arrange
 * settles the cell size first, then the number of columns and rows, and then has PlaceBlock
 * position the whole before it moves a child.
 */
#include "platform/ui/grid.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Grid);

void Grid::Bind(Binder& bind) {
  bind.Field("columns", columns);
  bind.Field("cell", cell);
  bind.Field("alignLastRow", _alignLastRow);
}

void Grid::Arrange() {
  const std::vector<Node*>& items = Items();
  const auto count = static_cast<int>(items.size());
  Vec2 box = cell;
  for (int index = 0; cell == Vec2{} && index < count; ++index) {
    box = {std::max(box.x, SizeOf(*items[index]).x), std::max(box.y, SizeOf(*items[index]).y)};
  }
  const Vec2 pitch = box + _spacing;
  // The extra spacing makes up for the last column, which needs none after it: (100 + 5) / (30 +
  // 5) gives 3 columns.
  const float room = GetNode().Size().x - _padding.leftBottom.x - _padding.rightTop.x + _spacing.x;
  const int across =
      columns > 0 ? columns : std::max(1, static_cast<int>(room / std::max(pitch.x, 1.F)));
  const int rows = (count + across - 1) / across;

  const Vec2 cells{static_cast<float>(across), static_cast<float>(rows)};
  const Rect block = PlaceBlock(count > 0 ? cells * pitch - _spacing : Vec2{}, false, _fit);
  for (int index = 0; index < count; ++index) {
    const int row = index / across;
    // Seven children in rows of three leave 2 cells missing, so a fraction of 0.5 shifts the last
    // row by one column.
    const int missing = _alignLastRow && row == rows - 1 ? rows * across - count : 0;
    const float column =
        static_cast<float>(index % across) + static_cast<float>(missing) * _align.fraction.x;
    const Vec2 corner{block.min.x + column * pitch.x,
                      block.max.y - static_cast<float>(row) * pitch.y - box.y};
    PlaceItem(*items[index], corner + (box - SizeOf(*items[index])) / 2);
  }
}

}  // namespace roost
