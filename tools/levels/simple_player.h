#pragma once

#include "levels/dice.h"
#include "levels/proof.h"

namespace roost {

/// The share of `games`, without cages, that a player who never looks ahead wins within the budget.
/// That player joins a run to its colour when possible, and otherwise takes an empty branch.
double SimpleWinRate(const Level& level, const Terms& terms, int games, Dice& dice);

}  // namespace roost
