#include <gtest/gtest.h>

#include "level/rules/deal.h"
#include "level/rules/moves.h"
#include "level/rules/progression.h"

namespace roost::Rules {
namespace {

using enum BirdType;
using Stack = std::vector<BirdType>;

TEST(Rules, ARunMovesAsFarAsThereIsRoom) {
  const Stack run{None, Red, Red, Red}, oneFree{Blue, Blue, Red}, blue{Blue};
  EXPECT_EQ(BirdsToMove(run, {{}, 4}), 3);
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
  EXPECT_TRUE(lost({{pair, 3}, {oneFree, 3}}));
  EXPECT_FALSE(lost({{single, 3}, {.birds = oneFree, .slots = 3, .caged = true}}));
  EXPECT_TRUE(lost({{.birds = single, .slots = 3, .caged = true}, {oneFree, 3}}));
  EXPECT_TRUE(lost({{pair, 3}, {.slots = 3, .live = false}}));
  EXPECT_FALSE(lost({{.birds = pair, .slots = 3, .superMoveOnTop = true}}));
}

TEST(Rules, TheBudgetComesFromTheDeal) {
  const std::vector cells{0, 0, 1, 1, 1, 0, 1, 0, -1, -1, -1, -1};
  EXPECT_EQ(CountMoves(cells, 4, false), 5);
  EXPECT_EQ(CountMoves(cells, 4, true), 7);
  EXPECT_EQ(CountMoves(std::vector{2, 2, 2, 2}, 4, false), -2);
  for (const auto& [level, budget] : {std::pair{1, 89}, {2, 20}, {11, 11}, {12, 5}}) {
    EXPECT_EQ(MoveBudget(level, 5), budget);
  }
}

}  // namespace
}  // namespace roost::Rules
