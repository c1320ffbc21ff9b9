#include "bonus/branch_and_bound.h"

#include <algorithm>

#include "bonus/node_path.h"
#include "bonus/tile.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// A way with more changes than this has bent three times.
constexpr int kMostChanges = 3;

}  // namespace

ROOST_COMPONENT(BranchAndBound);

void BranchAndBound::DataReset() { finalPath.clear(); }

bool BranchAndBound::FindPath(const Tile& startBlock, const Tile& targetBlock) {
  DataReset();
  if (startBlock.node && targetBlock.node) finalPath = Search(*startBlock.node, *targetBlock.node);
  return IsPathFound();
}

std::vector<connect::Node*> BranchAndBound::Search(connect::Node& start, connect::Node& target) {
  using connect::NodePath;
  std::vector<connect::Node*> best;
  // Last in, first out: the neighbours are pushed up, right, down, left, and so the left one is
  // followed to its end first. That order settles which of two equally short ways wins.
  std::vector<NodePath> open;
  open.emplace_back(std::vector<connect::Node*>{&start}, connect::NodeDirections::noDirection, 0);
  while (!open.empty()) {
    NodePath candidate = std::move(open.back());
    open.pop_back();
    if (candidate.changeDirectionCount > kMostChanges) continue;
    if (&candidate.lastVisit() == &target) {
      if (best.empty() || candidate.path.size() < best.size()) best = std::move(candidate.path);
      continue;
    }
    for (connect::Node* next : candidate.lastVisit().Neighbors()) {
      if (!next || (next->occupied && next != &target)) continue;
      if (std::ranges::find(candidate.path, next) != candidate.path.end()) continue;
      open.emplace_back(candidate, *next);
    }
  }
  return best;
}

}  // namespace roost
