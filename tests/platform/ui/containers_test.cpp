/*
 * Builds small layouts from markup, runs frames so that they settle, then compares positions and
 * sizes with values worked out by hand. Local positions count from the parent's centre with y
 * upwards, and touches are in canvas units, where a centred layout has its middle at (540, 960).
 * Swipe leaves the finger down, so each test decides when, or whether, to call Input::Release.
 */
#include <gtest/gtest.h>

#include "platform/render/polygon.h"
#include "platform/scene/draw_order.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "support/scene.h"

namespace roost {
namespace {

constexpr double kFrame = 1.0 / 60;

void Swipe(Vec2 from, Vec2 to, int frames) {
  Input::Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // Without the casts, whole-number division would give 0 until the last frame and then jump.
    Input::Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFor(kFrame);
  }
}

TEST(Arrangements, PlaceTheActiveChildrenAndFitAroundThem) {
  Node& column =
      BuildLayout(R"(<column size="400 0" spacing="10" padding="5" align="left" fit="true">
    <row id="row" size="0 50" spacing="20" fit="true">
      <node size="100 50"/><node size="70" active="false"/><node id="last" size="60 20" pivot="left"/>
    </row>
    <grid size="250 0" spacing="10" fit="true" alignLastRow="true">
      <node size="100"/><node size="100"/><node id="odd" size="100"/>
    </grid>
    <node size="999"><Unarranged/></node></column>)");
  RunFor(kFrame);
  // Height: the grid fits two cells of 100 in 250, so three cells make two rows, 210 high; 5 + 50
  // + 10 + 210 + 5 = 280. The inactive and the Unarranged node take no room.
  EXPECT_EQ(column.Size(), (Vec2{400, 280}));
  // The row shrinks to 100 + 20 + 60 = 180, so its centre is at -200 + 5 + 90 = -105.
  EXPECT_EQ(column.Find("row")->LocalPosition(), (Vec2{-105, 110}));
  EXPECT_EQ(column.Find("last")->LocalPosition(), (Vec2{30, 0}));
  EXPECT_EQ(column.Find("odd")->LocalPosition(), (Vec2{0, -55}));
}

TEST(Arrangements, AWrappingColumnStartsANewStackOnItsSideInsteadOfPassingItsBottom) {
  Node& column = BuildLayout(R"(<column size="200 230" spacing="10 20" wrap="left">
    <node id="a" size="100"/><node id="b" size="60 100"/><node id="c" size="100"/>
    <node size="100" active="false"/><node id="d" size="80 100"/></column>)");
  RunFor(kFrame);
  // Stacked, a and b need 100 + 20 + 100 = 220 of the 230; c would need 340, so it starts a stack
  // to the left, at 50 - 100 - 10 = -60.
  EXPECT_EQ(column.Find("a")->LocalPosition(), (Vec2{50, 65}));
  EXPECT_EQ(column.Find("b")->LocalPosition(), (Vec2{50, -55}));
  EXPECT_EQ(column.Find("c")->LocalPosition(), (Vec2{-60, 65}));
  EXPECT_EQ(column.Find("d")->LocalPosition(), (Vec2{-60, -55}));
}

TEST(ScrollView, CoastsAndSpringsBackToItsEnds) {
  auto& view = *BuildLayout(R"(<scrollView size="1000">
    <column id="content" anchor="fillTop" pivot="top" fit="true">
      <repeat count="10"><node id="item$i" size="300"/></repeat>
    </column></scrollView>)")
                    .Get<ScrollView>();
  // A reference to the live position, so every check below reads the current offset.
  const float& offset = view.Content().anchoredPosition.y;
  view.SetVerticalPosition(0);
  RunFor(kFrame);
  EXPECT_EQ(offset, 2000);
  view.ScrollTo(*view.Content().Find("item2"));
  RunFor(kFrame);
  // The item's middle, 750 below the top, comes to the middle of the view: 750 - 500 = 250.
  EXPECT_EQ(offset, 250);

  Swipe({540, 700}, {540, 1000}, 10);
  EXPECT_NEAR(offset, 550, 1);
  Input::Release({540, 1000});
  RunFor(3);
  EXPECT_GT(offset, 900);

  // A drag of 400 could not get from beyond 900 to past the top, so the wheel has to bring the
  // content most of the way back first.
  Input::Wheel({540, 1000}, 100);
  Swipe({540, 1200}, {540, 800}, 10);
  EXPECT_TRUE(offset < -100 && offset > -300) << offset;
  Input::Release({540, 800});
  RunFor(1.5);
  EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST(ScrollView, HasTheRowsWithinAViewOfItsEdgeDrawnAhead) {
  BuildLayout(R"(<scrollView size="1000">
    <column id="content" anchor="fillTop" pivot="top" fit="true">
      <repeat count="10"><image size="300"/></repeat>
    </column></scrollView>)");
  RunFor(kFrame);
  const DrawOrder order;
  DrawList shown, ahead;
  order.Draw(shown);
  order.DrawAhead(ahead);
  // Rows 0 to 2 lie in view, row 3 half way out, and rows 7 on beyond a view's length.
  const auto heightOf = [](const DrawItem& item) {
    return item.toCanvas.Bounds(Polygon(item.corners).Bounds()).Center().y;
  };
  // All ten rows are in the list, even those out of view; the indexes below rely on that.
  ASSERT_EQ(shown.Items().size(), 10U);
  std::vector<float> wanted, drawnAhead;
  for (int row = 3; row <= 6; ++row) wanted.push_back(heightOf(shown.Items()[row]));
  for (const DrawItem& item : ahead.Items()) drawnAhead.push_back(heightOf(item));
  EXPECT_EQ(drawnAhead, wanted);
}

TEST(Slider, SizesItsFillAndFollowsTheFinger) {
  Node& bar = BuildLayout(R"(<slider size="400 50" minLength="40" value="0.01">
    <SliderGrip/><node id="fill" anchor="fill"/></slider>)");
  // 0.01 of 400 would be 4, so minLength decides.
  EXPECT_NEAR(bar.Child(0).Size().x, 40, 0.01);
  Swipe({540, 960}, {640, 900}, 2);
  // The bar starts at x = 340, so 640 gives 300, although the finger has left the bar's height.
  EXPECT_NEAR(bar.Child(0).Size().x, 300, 0.01);
  bar.Get<Slider>()->SetValue(NAN);
  EXPECT_FALSE(bar.Child(0).IsActive());
}

}  // namespace
}  // namespace roost
