/*
 * Checks list cutting against exact results and shuffling by its frequencies under a fixed seed.
 */
#include "framework/helpers/list_helpers.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

using Lists = std::vector<std::vector<int>>;

TEST(ListHelpers, CutListsIntoChunksAndRuns) {
  const std::vector numbers{1, 2, 4, 5, 6};
  EXPECT_EQ(FunctionCommon::SplitToSublist(numbers, 3), (Lists{{1, 2, 4}, {5, 6}}));
  // The run breaks after 2, because 4 is not 2 + 1.
  EXPECT_EQ(Extensions::GroupWhile(numbers, [](int a, int b) { return b == a + 1; }),
            (Lists{{1, 2}, {4, 5, 6}}));
}

TEST(ListHelpers, ShuffleLeavesTheLastOfThreeInPlaceTwoTimesInThree) {
  Random::Seed(1);
  int stayed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector list{0, 1, 2};
    MyExtensions::Shuffle(list);
    stayed += list[2] == 2;
  }
  // An even shuffle would give about 1000 here, not 2000.
  EXPECT_NEAR(stayed, 2000, 100);
}

}  // namespace
}  // namespace roost
