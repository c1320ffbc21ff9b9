/*
 * Lays out a pager and a tab bar, feeds them presses or a tab choice, and reads the resulting
 * positions. Pages are judged by which one rests at x 540, the middle of the view.
 */
#include <gtest/gtest.h>

#include "framework/tabs/scroll_snap_rect.h"
#include "framework/tabs/tab_bar.h"
#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

Node& BuildPager(const std::string& attributes) {
  Node& root = BuildLayout(R"(<scrollView size="600" horizontal="true"><ScrollSnapRect )" +
                           attributes + R"( btnRigh="nextButton"/>
    <node id="content" anchor="fillY"><repeat count="3"><node id="page$i"/></repeat></node>
    <button id="nextButton" pos="200 0" size="100"/></scrollView>)");
  RunFor(0.1);
  return root;
}

// Equal points make this a click. The wait outlasts the page's slide, so positions are read at
// rest.
void Drag(Vec2 from, Vec2 to) {
  Input::Press(from);
  Input::Release(to);
  RunFor(1.5);
}

TEST(ScrollSnapRect, AnySwipeTurnsExactlyOnePage) {
  Node& root = BuildPager(R"(isCheckPopup="true")");
  // Each swipe continues from the last page: 40 or 500 left moves one page, 90 left on the last
  // page stays, 40 right goes back.
  for (const auto& [by, page] :
       {std::pair{-40.F, "page1"}, {-500, "page2"}, {-90, "page2"}, {40, "page1"}}) {
    Drag({540, 960}, {540 + by, 960});
    EXPECT_EQ(root.Find(page)->WorldPosition().x, 540) << by;
  }
  root.Get<ScrollSnapRect>()->SetPagerDefault();
  EXPECT_EQ(root.Find("page0")->WorldPosition().x, 540);
}

TEST(ScrollSnapRect, TheArrowTurnsPagesAndHidesOnTheLast) {
  Node& root = BuildPager(R"(startingPage="1")");
  Drag({740, 960}, {740, 960});
  EXPECT_EQ(root.Find("page2")->WorldPosition().x, 540);
  EXPECT_FALSE(root.Find("nextButton")->IsActive());
}

TEST(TabBar, GivesTheSelectedTabADoubleShare) {
  Node& bar = BuildLayout(R"(<tabBar size="400 90"><tabButton/><tabButton/><tabButton/></tabBar>)");
  bar.Get<TabBar>()->SetCurrentTab(1);
  // Four shares of 100 give widths 100, 200, 100, so the first centre is 50 - 200 = -150.
  EXPECT_EQ(bar.Child(0).anchoredPosition.x, -150);
  EXPECT_EQ(bar.Child(1).Size().x, 200);
  EXPECT_EQ(bar.Child(2).anchoredPosition.x, 150);
}

}  // namespace
}  // namespace roost
