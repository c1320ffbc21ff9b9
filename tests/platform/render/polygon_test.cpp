#include "platform/render/polygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace roost {
namespace {

std::vector<Vec2> PointsOf(const Polygon& polygon) {
  return {polygon.points.begin(), polygon.points.begin() + polygon.count};
}

// The corners come out in the order that the triangles are fanned from, starting where the cut
// shape does, so that the same item always gives the same triangles.
TEST(Polygon, ClippingKeepsTheInsideInOrderOnEveryAxis) {
  const std::array<Vec2, 4> square{Vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::array<Vec2, 4> diamond{Vec2{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  const struct {
    std::array<Vec2, 4> corners;
    Rect clip;
    std::vector<Vec2> kept;
  } cases[] = {
      {square, {{2, -1}, {20, 20}}, {{2, 0}, {10, 0}, {10, 10}, {2, 10}}},
      {square, {{-1, -1}, {8, 20}}, {{0, 0}, {8, 0}, {8, 10}, {0, 10}}},
      {square, {{-1, 3}, {20, 20}}, {{10, 3}, {10, 10}, {0, 10}, {0, 3}}},
      {square, {{-1, -1}, {20, 6}}, {{0, 0}, {10, 0}, {10, 6}, {0, 6}}},
      {square, {{-1, -1}, {20, 20}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {square, {{0, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
      {square, {{2, -1}, {20, 6}}, {{2, 0}, {10, 0}, {10, 6}, {2, 6}}},
      {square, {{2, 3}, {8, 6}}, {{8, 3}, {8, 6}, {2, 6}, {2, 3}}},
      // Both sides of both axes: a diamond cut to an octagon.
      {diamond, {{1, 1}, {9, 9}}, {{6, 1}, {9, 4}, {9, 6}, {6, 9}, {4, 9}, {1, 6}, {1, 4}, {4, 1}}},
  };
  for (const auto& [corners, clip, kept] : cases) {
    Polygon polygon(corners);
    polygon.Clip(clip);
    EXPECT_EQ(PointsOf(polygon), kept) << clip.min.x << " " << clip.min.y;
  }

  // Nothing is left of what only touches the clip, nor of what lies beyond it.
  for (const Rect& clip :
       {Rect{{20, 20}, {30, 30}}, Rect{{10, 0}, {20, 10}}, Rect{{2, 10}, {8, 12}}}) {
    Polygon outside(square);
    outside.Clip(clip);
    EXPECT_LT(outside.count, 3) << clip.min.x << " " << clip.min.y;
  }
}

}  // namespace
}  // namespace roost
