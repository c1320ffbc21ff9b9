#pragma once

#include <vector>

#include "bonus/connect_node.h"
#include "framework/singleton.h"

namespace roost {

class Tile;

/// Whether two tiles of the tile game can be joined by a line through empty cells that bends at
/// most twice, and if so the shortest such line.
class BranchAndBound : public SingletonComponent<BranchAndBound> {
 public:
  /// Searches every way with at most two bends; of the shortest, the first found wins. The way
  /// stays in `finalPath` until the next search.
  bool FindPath(const Tile& startBlock, const Tile& targetBlock);
  bool IsPathFound() const { return !finalPath.empty(); }
  void DataReset();

  /// The cells of the way found, from the start; empty when there is none.
  std::vector<connect::Node*> finalPath;

  /// The same search between two cells.
  static std::vector<connect::Node*> Search(connect::Node& start, connect::Node& target);
};

}  // namespace roost
