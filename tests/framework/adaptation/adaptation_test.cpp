/*
 * Lays out one small view on three screens of equal width and checks the logical height, the shift
 * and the height of the view.
 */
#include <gtest/gtest.h>

#include "framework/adaptation/screen.h"
#include "support/scene.h"

namespace roost {
namespace {

TEST(Adaptation, FollowsTheShapeOfTheScreen) {
  // Only the 2400 case exceeds 2160, twice the width: there the view stops growing and the shift
  // applies.
  const struct {
    float height;
    float logicHeight;
    float shift;
    float band;
  } cases[] = {{1920, 1136, 0, 1920}, {2100, 1244.4F, 0, 2100}, {2400, 1422.2F, -50, 2160}};
  for (const auto& [height, logicHeight, shift, band] : cases) {
    Stage::SetCanvasSize({1080, height});
    Node& view =
        BuildLayout(R"(<cameraAuto anchor="fill"><responsiveUI offset="0 -50"/></cameraAuto>)");
    RunFor(0.1);
    EXPECT_NEAR(Screen::GetLogicScreenHeight(), logicHeight, 0.1);
    EXPECT_EQ(view.Child(0).anchoredPosition.y, shift);
    EXPECT_NEAR(view.Size().y, band, 0.1);
  }
}

}  // namespace
}  // namespace roost
