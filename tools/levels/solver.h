#pragma once

#include <optional>

#include "levels/position.h"

namespace roost {

/// How hard a search tries: it keeps `firstWidth` positions a move, and starts again with a wider
/// beam until it wins or has tried `lastWidth`.
struct Effort {
  int firstWidth = 256;
  int lastWidth = 16384;
};

inline constexpr int kAnyLength = 200;

/// A short line that wins the wave in at most `maxMoves`, if the search finds one.
std::optional<MoveLine> Solve(const Position& position, int maxMoves = kAnyLength,
                              Effort effort = {});

/// No line wins in fewer moves.
int FewestMoves(const Position& position);

}  // namespace roost
