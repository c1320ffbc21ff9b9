#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace roost {

class Tube;

/// The moves that can still be taken back, oldest first.
class UndoHistory {
 public:
  struct Move {
    Ref<Tube> from;
    Ref<Tube> to;
    int birds = 0;
  };

  bool empty() const { return _moves.empty(); }
  void Clear() { _moves.clear(); }
  /// Notes one bird. Birds that follow one another between the same two branches make one move.
  void Add(Tube& from, Tube& to);
  /// Removes the latest move. The history must not be empty.
  Move TakeLast();

 private:
  std::vector<Move> _moves;
};

}  // namespace roost
