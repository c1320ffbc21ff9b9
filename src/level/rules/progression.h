#pragma once

#include "framework/game_types.h"

/// The rules that depend on how far the player has come.
namespace roost::Rules {

/// The colour cap: the highest bird id that the player has met.
int MaxBirdId(int highestLevel);

/// Whether the level is played with its birds in eggs.
inline bool IsBlindLevel(int level) { return level % 3 == 0; }

/// The moves granted on top of a level's own count.
int BonusMoves(int highestLevel);

/// The moves that the player has for all waves of a level whose own count is `totalMoves`.
int MoveBudget(int highestLevel, int totalMoves);

bool HasCages(int highestLevel, TAGLEVEL tag);

/// How many of `branches` are caged, when `occupied` of them hold birds.
int CageCount(int branches, int occupied);

/// The moves that open a cage are drawn from this range, both ends included.
struct LockRange {
  int shortest = 0;
  int longest = 0;
};
LockRange LockLengths(int highestLevel);

}  // namespace roost::Rules
