/*
 * Checks the pure rules of the game on small hand-made boards, without starting the game. The
 * cases cover how many birds a move takes, when a level is lost, how the move budget follows from
 * a deal, and which waves are refused. Branches are written from the inside out, so the last bird
 * in a list is the one that moves first.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "level/rules/deal.h"
#include "level/rules/moves.h"
#include "level/rules/progression.h"

namespace roost::Rules {
namespace {

using enum BirdType;
using Stack = std::vector<BirdType>;

TEST(Rules, ARunMovesAsFarAsThereIsRoom) {
  // The None at the inner end is an empty place: it is not part of the run, and it keeps the
  // branch from counting as complete.
  const Stack run{None, Red, Red, Red}, oneFree{Blue, Blue, Red}, blue{Blue};
  EXPECT_EQ(BirdsToMove(run, {{}, 4}), 3);
  // Three reds want to move but one slot is free, so one goes. On the blue branch three slots are
  // free, yet the colours differ: a plain move takes none, a hint all three, a super move one.
  EXPECT_EQ(BirdsToMove(run, {oneFree, 4}), 1);
  EXPECT_EQ(BirdsToMove(run, {blue, 4}), 0);
  EXPECT_EQ(BirdsToMove(run, {blue, 4}, Aid::Hint), 3);
  EXPECT_EQ(BirdsToMove(run, {blue, 4}, Aid::SuperMove), 1);
  EXPECT_EQ(BirdsToMove(run, {.birds = oneFree, .slots = 4, .caged = true}), 0);
  EXPECT_FALSE(IsComplete(run, 4));
}

TEST(Rules, OnlyAWholeRunKeepsTheLevelAlive) {
  const Stack pair{Blue, Red, Red}, oneFree{Blue, Red}, single{Blue, Blue, Red};
  const auto lost = [](std::vector<Branch> board) { return NoMoveLeft(board, 3); };
  // The two reds find one free slot. Moving just one of them would be possible, but it does not
  // count as a way on.
  EXPECT_TRUE(lost({{pair, 3}, {oneFree, 3}}));
  EXPECT_FALSE(lost({{single, 3}, {oneFree, 3}}));
  // A caged branch neither gives nor takes: the move onto it is refused.
  EXPECT_TRUE(lost({{single, 3}, {.birds = oneFree, .slots = 3, .caged = true}}));
  EXPECT_TRUE(lost({{single, 3}, {.slots = 3, .caged = true}}));
  EXPECT_TRUE(lost({{.birds = single, .slots = 3, .caged = true}, {oneFree, 3}}));
  EXPECT_TRUE(lost({{pair, 3}, {.slots = 3, .live = false}}));
  // A super move on top is enough by itself, even with no other branch to move to.
  EXPECT_FALSE(lost({{.birds = pair, .slots = 3, .superMoveOnTop = true}}));
}

TEST(Rules, TheBudgetComesFromTheDeal) {
  const std::vector cells{0, 0, 1, 1, 1, 0, 1, 0, -1, -1, -1, -1};
  EXPECT_EQ(CountMoves(cells, 4, false), 5);
  // The same deal needs a larger count when the birds are hidden.
  EXPECT_EQ(CountMoves(cells, 4, true), 7);
  // An already sorted deal gives a negative count, so callers cannot take the result as a usable
  // budget as it stands.
  EXPECT_EQ(CountMoves(std::vector{2, 2, 2, 2}, 4, false), -2);
  // The deal's count is 5 in each case. Levels 1, 2 and 11 get more than that, while level 12 gets
  // exactly the count.
  for (const auto& [level, budget] : {std::pair{1, 89}, {2, 20}, {11, 11}, {12, 5}}) {
    EXPECT_EQ(MoveBudget(level, 5), budget);
  }
}

TEST(Rules, AWaveThatCannotBePlayedIsNamed) {
  const std::vector<int> two{0, 1, 0, 1, 1, 0, 1, 0};
  // An empty string means that the wave can be played.
  EXPECT_EQ(WaveProblem(two, 2, 4), "");
  // Fourteen branches are the most allowed, so this wave passes the size checks and fails only for
  // its lack of birds.
  const std::vector<int> fourteen(14 * 3, kEmptyCell);
  EXPECT_EQ(WaveProblem(fourteen, 14, 3), "no birds");
  // Bird 0 occurs three times and bird 1 five times; the message names the first of the two.
  const std::vector<int> odd{0, 1, 0, 1, 1, 0, 1, 1};
  EXPECT_EQ(WaveProblem(odd, 2, 4), "3 birds of id 0, which fill no whole branches of 4");
  // The huge sizes must be reported like the others: 4 x 2000000000 does not fit in a 32-bit int,
  // so a product taken in that type could not be compared with the 8 cells.
  for (const auto& [branches, slots, problem] :
       {std::tuple{0, 4, "0 branches, where 1 to 14 fit"},
        {15, 4, "15 branches, where 1 to 14 fit"},
        {2'000'000'000, 4, "2000000000 branches, where 1 to 14 fit"},
        {2, 0, "0 slots a branch"},
        {1, 4, "8 cells for 1 x 4 slots"},
        {4, 2'000'000'000, "8 cells for 4 x 2000000000 slots"}}) {
    EXPECT_EQ(WaveProblem(two, branches, slots), problem);
  }
}

}  // namespace
}  // namespace roost::Rules
