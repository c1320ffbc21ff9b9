/*
 * Checks the skin spin's rules as plain functions of a few counts, without running a game. Random
 * draws are replaced by two functions that return either end of the requested range, so each row
 * of a table pins both extremes of what a roll can give.
 */
#include "home/collection/skin_spin.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

// For bounds 1 and 101 this gives 1 and AlwaysHighest gives 100, as the upper bound is excluded.
int AlwaysLowest(int min, int /*maxExclusive*/) { return min; }
int AlwaysHighest(int /*min*/, int maxExclusive) { return maxExclusive - 1; }

TEST(SkinSpin, DrawsFromTheFirstBirdsUntilThirteenSpinsOrWhileAGiftRollIsLeft) {
  struct Case {
    SkinSpin::Counts counts;
    int pool;
  };
  // Rows sit on both sides of a threshold: 12 and 13 spins, level 29 and 30. A negative free roll
  // count acts as none.
  const Case cases[] = {
      {{.spins = 0, .highestLevel = 200}, 3},
      {{.spins = 12, .highestLevel = 200}, 3},
      {{.spins = 13, .highestLevel = 200}, 12},
      {{.spins = 13, .highestLevel = 30}, 8},
      {{.spins = 13, .highestLevel = 29}, 6},
      {{.spins = 13, .highestLevel = 4}, 3},
      {{.spins = 40, .freeRolls = 1, .highestLevel = 200}, 3},
      {{.spins = 40, .freeRolls = -5, .highestLevel = 200}, 12},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(SkinSpin::BirdPool(each.counts), each.pool)
        << each.counts.spins << " spins, " << each.counts.freeRolls << " free, level "
        << each.counts.highestLevel;
  }
}

TEST(SkinSpin, GivesTheFirstSkinEarlyAndTheRarerOnesAtTheirCounts) {
  struct Case {
    SkinSpin::Counts counts;
    std::string lowest;
    std::string highest;
  };
  // The early spins and a free roll take precedence over the counts: 24 spins with 50 counted
  // still give Skin1. A count of 0 takes the ordinary roll, although it divides by 25.
  const Case cases[] = {
      {{.spins = 0, .counted = 100}, "Skin1", "Skin1"},
      {{.spins = 24, .counted = 50}, "Skin1", "Skin1"},
      {{.spins = 30, .freeRolls = 1, .counted = 25}, "Skin1", "Skin1"},
      {{.spins = 25, .counted = 25}, "Skin2", "Skin2"},
      {{.spins = 60, .counted = 50}, "Skin2", "Skin2"},
      // A sure rare skin is the Unique one when the draw of five gives 0.
      {{.spins = 120, .counted = 100}, "Skin4", "Skin3"},
      {{.spins = 220, .counted = 200}, "Skin4", "Skin3"},
      // Otherwise a roll of 1 to 100: up to 90 the first skin, 100 the Unique one.
      {{.spins = 30, .counted = 30}, "Skin1", "Skin4"},
      {{.spins = 30, .freeRolls = -3, .counted = 0}, "Skin1", "Skin4"},
  };
  for (const Case& each : cases) {
    // Equal names in a row mean that the draw has no say.
    EXPECT_EQ(SkinSpin::DrawSkin(each.counts, AlwaysLowest), each.lowest) << each.counts.counted;
    EXPECT_EQ(SkinSpin::DrawSkin(each.counts, AlwaysHighest), each.highest) << each.counts.counted;
  }
}

TEST(SkinSpin, KnowsTheIndexOfEachSpinSkin) {
  EXPECT_EQ(SkinSpin::SkinIndexOf("Skin1"), 1);
  EXPECT_EQ(SkinSpin::SkinIndexOf("Skin4"), 4);
  EXPECT_EQ(SkinSpin::SkinIndexOf("Defaulttt"), 0);
  EXPECT_EQ(SkinSpin::SkinIndexOf("Skin_Christmas"), 0);
}

}  // namespace
}  // namespace roost
