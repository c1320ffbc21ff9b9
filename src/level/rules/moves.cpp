/*
 * Looks for one branch that still offers a move; a board whose branches are all complete, caged or
 * gone also reports none left.
 */
#include "level/rules/moves.h"

namespace roost::Rules {

bool NoMoveLeft(std::span<const Branch> branches, int waveSlots) {
  return std::ranges::none_of(branches, [&](const Branch& from) {
    if (from.caged || !from.live || IsComplete(from.birds, waveSlots)) return false;
    // An empty branch in play is itself room for a move.
    if (from.birds.empty() || from.superMoveOnTop) return true;
    return std::ranges::any_of(branches, [&](const Branch& to) {
      return &to != &from && to.live && !to.caged && TakesWholeRun(from.birds, to);
    });
  });
}

}  // namespace roost::Rules
