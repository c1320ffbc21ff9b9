#pragma once

#include "levels/position.h"
#include "platform/core/json.h"

// The board of the level on screen. Its branches are in the order in which they were dealt.

namespace roost {

/// What `state` answers under "board"; null outside a level.
Json DescribeBoard();

/// Whether every bird has landed and a tap would reach a branch.
bool IsBoardReady();

/// The wave as the solver sees it, the colours in the eggs included.
Position BoardPosition();

}  // namespace roost
