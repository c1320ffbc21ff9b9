/*
 * Checks the sampling of joined cubic segments.
 */
#include "framework/utilities/bezier_path.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

TEST(BezierPath, SharesThePointsAmongSegmentsThatEndOnTheirControlPoints) {
  const std::vector<Vec2> controls{{0, 0}, {0, 8}, {8, 8}, {8, 0}, {8, -8}, {16, -8}, {16, 0}};
  // Halfway along the first segment, y is (0 + 24 + 24 + 0) / 8 = 6.
  const std::vector<Vec2> expected{{0, 0}, {4, 6}, {8, 0}, {12, -6}, {16, 0}};
  EXPECT_EQ(BezierPath::CreateCurve(controls, 5), expected);
  EXPECT_TRUE(BezierPath::CreateCurve(std::span(controls).first(2), 5).empty());
}

}  // namespace
}  // namespace roost
