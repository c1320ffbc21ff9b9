/*
 * Proves that a level can be won under its hardest terms. Terms fixes the budget, blindness and
 * longest lock, Prove has the solver find a line for each wave within that budget, and
 * SurvivesCages takes this proof and tests the first wave again with branches caged. A failure
 * means that the search found no line, not that none exists.
 */
#include "levels/proof.h"

#include <bit>
#include <climits>

#include "level/rules/progression.h"
#include "levels/solver.h"

namespace roost {
namespace {

constexpr int kSpareMoves = 2;
constexpr int kLearnersSpareMoves = 4;
constexpr int kFirstLevelWithoutBonus = 12;
constexpr int kLastLearnersLevel = 100;

constexpr Effort kProofEffort{32, 128};
constexpr Effort kCageEffort{4, 256};

/// Each bit of the result is a branch that the first `moves` of the line use.
unsigned OpeningBranches(const MoveLine& line, int moves) {
  // One bit a branch, which is why kMaxBranches must not exceed the 32 bits of an unsigned. A move
  // from 0 to 2 sets 101 in binary.
  unsigned used = 0;
  for (int i = 0; i < std::min<int>(moves, line.size()); ++i) {
    used |= 1u << line[i].from | 1u << line[i].to;
  }
  return used;
}

}  // namespace

Terms::Terms(const Level& level, TableKind table) : spareMoves(kSpareMoves) {
  if (table == TableKind::Challenge) {
    budget = level.CountMoves(false);
    longestLock = Rules::LockLengths(INT_MAX).longest;
    return;
  }
  const int number = level.level;
  // Must precede the budget, whose move count depends on it.
  blind = Rules::IsBlindLevel(number);
  budget = Rules::MoveBudget(number, level.CountMoves(blind));
  if (number >= kFirstLevelWithoutBonus && number <= kLastLearnersLevel) {
    spareMoves = kLearnersSpareMoves;
  }
  if (Rules::HasCages(number, level.DifficultyTag())) {
    longestLock = Rules::LockLengths(number).longest;
  }
}

Position StartOf(const Level& level, int wave, const Terms& terms) {
  return Position::Deal(level.getLevelData(wave), level.getSlot(wave), terms.blind);
}

int CountMoves(const Proof& proof) {
  int moves = 0;
  for (const MoveLine& line : proof) moves += static_cast<int>(line.size());
  return moves;
}

std::optional<Proof> Prove(const Level& level, const Terms& terms) {
  Proof proof;
  for (int wave = 0; wave < level.WaveCount(); ++wave) {
    // The waves share one budget. With 30 moves, 2 to spare and 12 used by the first wave, the
    // second may take 16. Earlier lines are not searched again when a later wave fails.
    const int movesLeft = terms.budget - terms.spareMoves - CountMoves(proof);
    const auto line = Solve(StartOf(level, wave, terms), movesLeft, kProofEffort);
    if (!line) return std::nullopt;
    proof.push_back(*line);
  }
  return proof;
}

bool SurvivesCages(const Level& level, const Terms& terms, const Proof& proof) {
  if (terms.longestLock == 0) return true;
  const Position start = StartOf(level, 0, terms);
  // Cages count the moves of the whole level, so after a long enough first wave they start open.
  if (level.WaveCount() > 1 && FewestMoves(start) < terms.longestLock) return false;

  const int branches = static_cast<int>(start.perches.size());
  unsigned occupied = 0;
  // Only branches that hold birds can be caged.
  for (int i = 0; i < branches; ++i) occupied |= unsigned{start.perches[i].count > 0} << i;
  const int cages = Rules::CageCount(branches, std::popcount(occupied));
  // What the later waves of the proof leave over, spare moves included: a budget of 30 and lines
  // of 12 and 10 give the first wave 30 - 22 + 12 = 20.
  const int maxMoves = terms.budget - CountMoves(proof) + static_cast<int>(proof[0].size());

  // One line serves many choices: those whose branches it leaves alone until they open.
  std::vector<MoveLine> lines{proof[0]};
  // Steps down through every non-empty subset of `occupied` once: 101 is followed by 100, then
  // 001.
  for (unsigned choice = occupied; choice != 0; choice = (choice - 1) & occupied) {
    if (std::popcount(choice) != cages) continue;
    Position caged = start;
    for (int i = 0; i < branches; ++i)
      caged.perches[i].cage = (choice >> i & 1) * terms.longestLock;
    // The mask is a cheap filter. The replay is still needed, because a cage also changes what the
    // lose test sees.
    const bool served = std::ranges::any_of(lines, [&](const MoveLine& line) {
      return (OpeningBranches(line, terms.longestLock) & choice) == 0 && caged.IsWonBy(line);
    });
    if (served) continue;
    const auto line = Solve(caged, maxMoves, kCageEffort);
    if (!line) return false;
    // Kept for the later choices, which saves most of them a search only if its opening avoids
    // their cages.
    lines.push_back(*line);
  }
  return true;
}

}  // namespace roost
