#pragma once

#include <vector>

#include "events/quest_book/quest_order.h"
#include "platform/core/ref.h"
#include "platform/scene/node.h"

namespace roost {

/// Sorts a tab's rows and lays them out in that order.
template <class Item>
void PlaceInOrder(std::vector<Ref<Item>>& rows) {
  SortUpAscending(rows, [](const Ref<Item>& row) { return row->State(); });
  for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
    rows[index]->GetNode().SetSiblingIndex(index);
  }
}

/// The rows' nodes, in their order.
template <class Item>
std::vector<Ref<Node>> NodesOf(const std::vector<Ref<Item>>& rows) {
  std::vector<Ref<Node>> nodes;
  for (const Ref<Item>& row : rows) nodes.emplace_back(row->GetNode());
  return nodes;
}

}  // namespace roost
