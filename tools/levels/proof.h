#pragma once

#include <optional>

#include "level/tables/level.h"
#include "levels/position.h"

namespace roost {

enum class TableKind { Main, Challenge };

/// The hardest conditions under which a row can be played.
struct Terms {
  Terms(const Level& level, TableKind table);

  bool blind = false;
  int budget = 0;
  /// What a winning line without cages must leave of the budget.
  int spareMoves = 0;
  /// 0 when the row draws no cages.
  int longestLock = 0;
};

/// One winning line a wave.
using Proof = std::vector<MoveLine>;

Position StartOf(const Level& level, int wave, const Terms& terms);
int CountMoves(const Proof& proof);

/// Lines that win the level with its spare moves, if the search finds them.
std::optional<Proof> Prove(const Level& level, const Terms& terms);

/// Whether the level can be won within its budget under every choice of caged branches. A shorter
/// lock only allows more, so the longest stands for all.
bool SurvivesCages(const Level& level, const Terms& terms, const Proof& proof);

}  // namespace roost
