#pragma once

#include <functional>

#include "levels/proof.h"

namespace roost {

/// A level that has been proved winnable.
struct ProvedLevel {
  Level level;
  Proof proof;
  /// The simple player's.
  double winRate = 0;
};

/// The first `count` rows of a table, no two with a wave in common. They depend on nothing but
/// their numbers. `onRow` is called from any of the threads as each row is finished.
std::vector<ProvedLevel> GenerateTable(TableKind table, int count, int threads,
                                       const std::function<void()>& onRow);

}  // namespace roost
