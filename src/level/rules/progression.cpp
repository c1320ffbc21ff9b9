/*
 * Turns the player's level into limits for the deal, the move budget and the cages, using fixed
 * steps and no stored state.
 */
#include "level/rules/progression.h"

#include <algorithm>

namespace roost::Rules {
namespace {

struct ColourStep {
  int fromLevel;
  int maxBirdId;
};
// Must stay sorted from the highest level down, because the first step reached wins: level 60
// passes over 180, 120 and 80 and takes 8 from the step at 50.
constexpr ColourStep kColourSteps[] = {{180, 11}, {120, 10}, {80, 9}, {50, 8},
                                       {30, 7},   {15, 5},   {5, 4}};
constexpr int kFirstMaxBirdId = 2;

constexpr int kTutorialBudget = 89;
constexpr int kLastBonusLevel = 11;
constexpr int kBonusBase = 17;

}  // namespace

int MaxBirdId(int highestLevel) {
  for (const ColourStep& step : kColourSteps) {
    if (highestLevel >= step.fromLevel) return step.maxBirdId;
  }
  return kFirstMaxBirdId;
}

int BonusMoves(int highestLevel) {
  // The bonus shrinks by one a level, from 15 at level 2 to 6 at level 11, and is 0 outside that
  // range.
  return highestLevel >= 2 && highestLevel <= kLastBonusLevel ? kBonusBase - highestLevel : 0;
}

int MoveBudget(int highestLevel, int totalMoves) {
  return highestLevel == 1 ? kTutorialBudget : totalMoves + BonusMoves(highestLevel);
}

bool HasCages(int highestLevel, TAGLEVEL tag) {
  if (tag == TAGLEVEL::HARD || tag == TAGLEVEL::SUPERHARD) return false;
  // Of every six levels, those with remainder 0, 2 or 5 have cages, such as 6, 8 and 11.
  const int beat = highestLevel % 6;
  return beat != 1 && beat != 3 && beat != 4;
}

int CageCount(int branches, int occupied) {
  // Two branches are set aside before dividing: 14 give (14 - 2) / 3 = 4 cages, or fewer when
  // fewer branches hold birds.
  return std::max(0, std::min((branches - 2) / 3, occupied));
}

LockRange LockLengths(int highestLevel) {
  if (highestLevel <= 2) return {2, 2};
  if (highestLevel <= 20) return {2, 4};
  if (highestLevel <= 50) return {3, 5};
  return {4, 6};
}

}  // namespace roost::Rules
