#pragma once

#include <utility>
#include <vector>

namespace roost {

/// What the order of the quest book asks of a row.
struct QuestRowState {
  /// A claimed task, or an achievement past its last tier.
  bool claimed = false;
  /// Complete, or waiting to be claimed.
  bool unlocked = false;
  int progress = 0;
};

/// Sorts the rows of a tab: those waiting to be claimed first, then the others with the most
/// progress first, and the claimed ones last. The passes swap in place, as the book always has, so
/// rows of equal rank do not keep their order.
template <class Row, class State>
void SortUpAscending(std::vector<Row>& rows, State state) {
  const int count = static_cast<int>(rows.size());
  const auto at = [&](int index) { return QuestRowState(state(rows[index])); };
  for (int i = count - 1; i >= 1; --i) {
    for (int j = i - 1; j >= 0; --j) {
      if (at(j).claimed) std::swap(rows[i], rows[j]);
    }
  }
  for (int i = 0; i + 1 < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (at(j).unlocked && !at(j).claimed) std::swap(rows[i], rows[j]);
    }
  }
  for (int i = 0; i + 1 < count; ++i) {
    if (at(i).unlocked) continue;
    for (int j = i + 1; j < count; ++j) {
      if (at(i).progress < at(j).progress && !at(j).claimed) std::swap(rows[i], rows[j]);
    }
  }
}

}  // namespace roost
