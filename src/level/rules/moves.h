#pragma once

#include <algorithm>
#include <span>

#include "framework/game_types.h"

namespace roost::Rules {

/// The birds of a branch as the player sees them: bottom first, an egg as `BirdType::None`.
using Birds = std::span<const BirdType>;

/// What the rules need to know of a branch. It does not own its birds.
struct Branch {
  Birds birds;
  int slots = 0;
  /// False once the branch has left play.
  bool live = true;
  /// Under a cage whose moves have not all been made.
  bool caged = false;
  bool superMoveOnTop = false;
};

/// What lets a move land on another colour: a hint takes the run along, a super move one bird.
enum class Aid { None, Hint, SuperMove };

/// `BirdType::None` for an empty branch.
inline BirdType TopType(Birds birds) { return birds.empty() ? BirdType::None : birds.back(); }

/// How many birds a tap lifts: the top one and those of its colour directly beneath.
inline int TopRun(Birds birds) {
  const auto other = std::find_if(birds.rbegin(), birds.rend(),
                                  [&](BirdType bird) { return bird != birds.back(); });
  return static_cast<int>(other - birds.rbegin());
}

inline int FreeSlots(const Branch& branch) {
  return std::max(0, branch.slots - static_cast<int>(branch.birds.size()));
}

/// Whether the branch holds a whole set of one colour. `waveSlots` is the capacity of the wave's
/// own branches, so a smaller extra branch is never complete.
inline bool IsComplete(Birds birds, int waveSlots) {
  return std::ssize(birds) >= waveSlots && TopType(birds) != BirdType::None &&
         TopRun(birds) == std::ssize(birds);
}

/// How many birds fly when the top run of `from` is sent to another branch; 0 when none may.
inline int BirdsToMove(Birds from, const Branch& to, Aid aid = Aid::None) {
  if (from.empty() || !to.live || to.caged) return 0;
  const bool matching = to.birds.empty() || to.birds.back() == from.back();
  if (!matching && aid == Aid::None) return 0;
  return std::min(FreeSlots(to), !matching && aid == Aid::SuperMove ? 1 : TopRun(from));
}

/// Whether `to` takes the whole top run of `from`, cages aside.
inline bool TakesWholeRun(Birds from, const Branch& to) {
  return to.birds.empty() || (TopType(from) == to.birds.back() && TopRun(from) <= FreeSlots(to));
}

/// The lose test. Moving only a part of a run does not count as a move left, and neither does
/// moving onto a caged branch, which takes no birds until it opens.
bool NoMoveLeft(std::span<const Branch> branches, int waveSlots);

/// In a hidden-bird level, whether the bird dealt into `slot` (0 at the bottom) starts in an egg.
inline bool StartsInEgg(int slot, int slots) { return slot < slots - 1; }

}  // namespace roost::Rules
