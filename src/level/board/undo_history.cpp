/*
 * Merges birds by comparing with the latest move: three birds from A to B undo together, while B
 * to A starts another move.
 */
#include "level/board/undo_history.h"

#include "level/branch/tube.h"

namespace roost {

void UndoHistory::Add(Tube& from, Tube& to) {
  if (empty() || _moves.back().from != &from || _moves.back().to != &to) {
    _moves.push_back({from, to});
  }
  ++_moves.back().birds;
}

UndoHistory::Move UndoHistory::TakeLast() {
  const Move last = _moves.at(_moves.size() - 1);
  _moves.pop_back();
  return last;
}

}  // namespace roost
