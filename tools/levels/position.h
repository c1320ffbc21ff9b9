#pragma once

#include <array>
#include <vector>

#include "level/rules/deal.h"
#include "level/rules/moves.h"

namespace roost {

/// Sends the top run of one branch to another, by their places in the position.
struct Move {
  int from = 0;
  int to = 0;
};
using MoveLine = std::vector<Move>;

/// A branch together with the true colours of its eggs.
struct Perch {
  static constexpr int kMaxSlots = 6;

  /// Adds a bird on top. Throws when there is no room.
  void Push(BirdType colour, bool inEgg = false);
  /// Moves `amount` birds to `other` and hatches the one that comes to the top.
  void Give(Perch& other, int amount);

  Rules::Birds Shown() const { return {shown.data(), static_cast<std::size_t>(count)}; }
  Rules::Branch View() const { return {Shown(), slots, live, cage > 0}; }

  int slots = 0;
  /// The moves until its cage opens.
  int cage = 0;
  bool live = true;
  int count = 0;
  std::array<BirdType, kMaxSlots> shown{};
  std::array<BirdType, kMaxSlots> colours{};
};

/// A wave at some moment of play, under the game's own rules and without boosters.
struct Position {
  static constexpr int kMaxBranches = 32;

  static Position Deal(Rules::Cells cells, int slots, bool blind);

  /// Makes the move if it is legal. A branch that it completes leaves play.
  bool Play(Move move);
  bool IsWon() const;
  bool IsLost() const;
  /// Whether `line` is legal, ends in a win and never fails the lose test on the way.
  bool IsWonBy(const MoveLine& line) const;

  /// The capacity of the wave's own branches.
  int slots = 0;
  std::vector<Perch> perches;
};

}  // namespace roost
