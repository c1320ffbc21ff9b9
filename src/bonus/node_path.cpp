/*
 * Copies a path, adds one cell and counts a change when the new step turns.
 */
#include "bonus/node_path.h"

namespace roost::connect {

NodePath::NodePath(const NodePath& before, Node& neighbour)
    : changeDirectionCount(before.changeDirectionCount),
      direction(GetDirection(before.lastVisit(), neighbour)),
      path(before.path) {
  path.push_back(&neighbour);
  // Starting from `noDirection` and 0, the steps right, right, up give 1, 1, 2.
  if (direction != before.direction) ++changeDirectionCount;
}

}  // namespace roost::connect
