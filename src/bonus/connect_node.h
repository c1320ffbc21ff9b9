#pragma once

#include <array>
#include <string>

namespace roost {

class Tile;

namespace connect {

/// A step across the board of the tile game; `up` makes x grow and `right` makes y grow.
enum class NodeDirections { noDirection, up, right, down, left };

/// One cell of the tile game's board, linked to the cells beside it.
class Node {
 public:
  Node(int x, int y, int nodeId);

  /// `up`, `right`, `down` and `left`, the absent ones as null.
  std::array<Node*, 4> Neighbors() const { return {up, right, down, left}; }

  std::string name;
  int x = 0;
  int y = 0;
  /// A tile with a picture stands here, and no line may cross it.
  bool occupied = false;
  int nodeId = 0;
  Node* up = nullptr;
  Node* right = nullptr;
  Node* down = nullptr;
  Node* left = nullptr;
  Tile* tile = nullptr;
};

/// The direction of a step between two cells beside each other, else `noDirection`.
NodeDirections GetDirection(const Node& from, const Node& to);

}  // namespace connect
}  // namespace roost
