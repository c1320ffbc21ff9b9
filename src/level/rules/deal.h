#pragma once

#include <span>

#include "framework/game_types.h"

namespace roost::Rules {

inline constexpr int kEmptyCell = -1;

/// The deal of one wave: bird ids or `kEmptyCell`, branch after branch, each from the bottom up.
using Cells = std::span<const int>;

/// What a wave adds to its level's move budget.
int CountMoves(Cells cells, int slots, bool hidden);

/// Whether some branch starts with birds of one colour only.
bool HasSortedBranch(Cells cells, int slots);

/// `HARD`, `SUPERHARD` or `NONE`.
TAGLEVEL WaveTag(Cells cells, int branches, int slots);

}  // namespace roost::Rules
