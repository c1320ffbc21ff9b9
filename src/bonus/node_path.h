#pragma once

#include <vector>

#include "bonus/connect_node.h"

namespace roost::connect {

/// One way tried across the board, from the start cell to the last cell it reached.
class NodePath {
 public:
  NodePath(std::vector<Node*> path, NodeDirections direction, int changeDirectionCount)
      : changeDirectionCount(changeDirectionCount), direction(direction), path(std::move(path)) {}
  /// `before` one step further, to `neighbour`.
  NodePath(const NodePath& before, Node& neighbour);

  Node& lastVisit() const { return *path.back(); }

  /// The first step counts as a change: 1 is a straight line, 3 has two bends.
  int changeDirectionCount = 0;
  NodeDirections direction = NodeDirections::noDirection;
  std::vector<Node*> path;
};

}  // namespace roost::connect
