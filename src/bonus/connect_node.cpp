/*
 * Names a board cell after its coordinates, and finds the direction of a step by comparing the
 * coordinates of its two ends.
 */
#include "bonus/connect_node.h"

#include "platform/core/format.h"

namespace roost::connect {

Node::Node(int x, int y, int nodeId) : name(Format("{0}_{1}", x, y)), x(x), y(y), nodeId(nodeId) {}

NodeDirections GetDirection(const Node& from, const Node& to) {
  if (from.x == to.x && from.y < to.y) return NodeDirections::right;
  if (from.x == to.x && to.y < from.y) return NodeDirections::left;
  if (from.x < to.x && from.y == to.y) return NodeDirections::up;
  if (to.x < from.x && from.y == to.y) return NodeDirections::down;
  // The same cell given twice, or two cells that differ in both coordinates, end up here.
  return NodeDirections::noDirection;
}

}  // namespace roost::connect
