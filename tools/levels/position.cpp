/*
 * Plays a wave move by move for the solver and the simulated player. Deal builds the branches from
 * a flat list of cells, Play changes them, and IsWon and IsLost judge the result. Each bird is
 * held twice, as shown and in its true colour, and only hatching makes an egg's two entries agree.
 */
#include "levels/position.h"

#include <stdexcept>

namespace roost {

// at() checks against kMaxSlots and throws before anything changes. Keeping within the branch's
// own `slots` is up to the caller.
void Perch::Push(BirdType colour, bool inEgg) {
  colours.at(count) = colour;
  shown[count++] = inEgg ? BirdType::None : colour;
}

void Perch::Give(Perch& other, int amount) {
  while (amount-- > 0) other.Push(colours[--count]);
  if (count > 0) shown[count - 1] = colours[count - 1];
}

Position Position::Deal(Rules::Cells cells, int slots, bool blind) {
  Position position{.slots = slots};
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    // Each run of `slots` cells is one branch, bottom first: with 4 slots, cell 9 belongs to the
    // third.
    if (cell % slots == 0) position.perches.push_back({.slots = slots});
    if (cells[cell] == Rules::kEmptyCell) continue;
    Perch& perch = position.perches.back();
    perch.Push(static_cast<BirdType>(cells[cell]), blind && Rules::StartsInEgg(perch.count, slots));
  }
  return position;
}

bool Position::Play(Move move) {
  Perch& from = perches.at(move.from);
  Perch& to = perches.at(move.to);
  // Every refusal comes before the first change, so an illegal move leaves the position as it was
  // and no cage counts down.
  if (&from == &to || !from.live || from.cage > 0) return false;
  const int amount = Rules::BirdsToMove(from.Shown(), to.View());
  if (amount == 0) return false;
  from.Give(to, amount);
  to.live = !Rules::IsComplete(to.Shown(), slots);
  for (Perch& perch : perches) perch.cage = std::max(0, perch.cage - 1);
  return true;
}

bool Position::IsWon() const {
  return std::ranges::all_of(perches,
                             [](const Perch& perch) { return !perch.live || perch.count == 0; });
}

bool Position::IsLost() const {
  // A fixed array spares an allocation in a test made for every position searched. More than
  // kMaxBranches branches throw.
  std::array<Rules::Branch, kMaxBranches> views;
  for (std::size_t i = 0; i < perches.size(); ++i) views.at(i) = perches[i].View();
  return Rules::NoMoveLeft(std::span(views).first(perches.size()), slots);
}

bool Position::IsWonBy(const MoveLine& line) const {
  Position position = *this;
  for (const Move move : line) {
    if (!position.Play(move) || position.IsLost()) return false;
  }
  return position.IsWon();
}

}  // namespace roost
