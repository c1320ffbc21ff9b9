#pragma once

#include <span>
#include <string>

#include "framework/game_types.h"

namespace roost::Rules {

inline constexpr int kEmptyCell = -1;
/// The board has room for no more, in its two columns.
inline constexpr int kMostBranches = 14;

/// The deal of one wave: bird ids or `kEmptyCell`, branch after branch, each from the bottom up.
using Cells = std::span<const int>;

/// Why the wave cannot be played, or nothing when it can: it needs from 1 to `kMostBranches`
/// branches of at least one slot, a cell for every slot, and birds of each colour that fill whole
/// branches, for only whole branches are ever complete.
std::string WaveProblem(Cells cells, int branches, int slots);

/// What a wave adds to its level's move budget.
int CountMoves(Cells cells, int slots, bool hidden);

/// Whether some branch starts with birds of one colour only.
bool HasSortedBranch(Cells cells, int slots);

/// `HARD`, `SUPERHARD` or `NONE`.
TAGLEVEL WaveTag(Cells cells, int branches, int slots);

}  // namespace roost::Rules
