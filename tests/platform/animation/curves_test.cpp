/*
 * Pins the animation maths to known numbers: the easing curves, the paths that motions follow, and
 * the text that a typing effect shows at a given share of its run. They are called directly with a
 * progress value, so no clock or scene is needed.
 */
#include <gtest/gtest.h>

#include "platform/animation/ease.h"
#include "platform/animation/motion_shapes.h"

namespace roost {
namespace {

TEST(Ease, FollowsTheStandardEquations) {
  // OutQuad at 0.5 is 1 - 0.5² = 0.75, and InCirc at 0.6 is 1 - √(1 - 0.36) = 0.2. Back, elastic
  // and spring curves may leave the range 0 to 1, so results must not be clamped.
  const struct {
    Ease ease;
    float t;
    float expected;
  } cases[] = {
      {Ease::Linear, 0.3F, 0.3F},          {Ease::OutQuad, 0.5F, 0.75F},
      {Ease::InOutCubic, 0.25F, 0.0625F},  {Ease::InQuint, 0.5F, 0.03125F},
      {Ease::OutSine, 0.5F, 0.70711F},     {Ease::InOutExpo, 0.75F, 0.98438F},
      {Ease::InCirc, 0.6F, 0.2F},          {Ease::OutBounce, 0.5F, 0.76563F},
      {Ease::OutBack, 0.5F, 1.0877F},      {Ease::InOutBack, 0.25F, -0.09968F},
      {Ease::OutElastic, 0.15F, 1.35355F}, {Ease::Spring, 0.5F, 1.05102F},
  };
  for (const auto& [ease, t, expected] : cases) {
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << static_cast<int>(ease);
  }
}

TEST(MotionShapes, APathPassesItsPointsAtAnEvenSpeed) {
  // The path is 40 long, so half of it is 20 along the first side. The repeated point adds no
  // length, and progress below 0 runs on backwards along that side.
  const PathShape corner({{0, 0}, {30, 0}, {30, 0}, {30, 10}}, PathType::Linear);
  EXPECT_EQ(corner.At(0.5F), (Vec2{20, 0}));
  EXPECT_EQ(corner.At(-0.25F), (Vec2{-10, 0}));

  const PathShape arch({{0, 0}, {50, 50}, {100, 0}}, PathType::CatmullRom);
  EXPECT_LT(Distance(arch.At(0.5F), {50, 50}), 0.01);
  EXPECT_GT(arch.At(0.25F).y, arch.At(0.25F).x);
  EXPECT_EQ(PathShape({{1, 2}, {1, 2}}, PathType::CatmullRom).At(0.5F), (Vec2{1, 2}));
}

TEST(MotionShapes, TypingKeepsCharactersAndTagsWhole) {
  // Tags do not count as characters: three of the four are shown, and the closing tag is kept.
  EXPECT_EQ(TypedText("とり<b>です</b>", 0.75F), "とり<b>で</b>");
  EXPECT_EQ(TypedText("1<2 <sprite=0>", 0), "");
  EXPECT_EQ(TypedText("a < b", 0.6F), "a <");
}

}  // namespace
}  // namespace roost
