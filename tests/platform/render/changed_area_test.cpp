#include "platform/render/changed_area.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

constexpr Rect kCanvas{{}, {1080, 1920}};

/// A backdrop and a row of small squares, one every 100 units along the bottom.
DrawList Row(int squares) {
  DrawList list;
  list.AddRect({}, kCanvas, {0, 0, 1, 1});
  for (int i = 0; i < squares; ++i) {
    list.AddRect({}, {{i * 100.F, 0}, {i * 100.F + 50, 50}}, {1, 0, 0, 1});
  }
  return list;
}

bool Covers(const ChangedArea& area, const Rect& rect) {
  return std::ranges::any_of(area.Regions(),
                             [&](const Rect& region) { return region.Intersection(rect) == rect; });
}

TEST(ChangedArea, AnUnchangedListChangesNothing) {
  EXPECT_TRUE(ChangedArea(Row(5), Row(5), kCanvas).Regions().empty());
  // Nor does a colour that reaches the window as the same bytes.
  DrawList faint = Row(5), fainter = Row(5);
  faint.AddRect({}, kCanvas, {0, 0, 0, 0.0124F});
  fainter.AddRect({}, kCanvas, {0, 0, 0, 0.0123F});
  EXPECT_TRUE(ChangedArea(faint, fainter, kCanvas).Regions().empty());
}

TEST(ChangedArea, CoversWhereAnItemWasAndWhereItIs) {
  DrawList moved;
  moved.AddRect({}, kCanvas, {0, 0, 1, 1});
  for (int i = 0; i < 5; ++i) {
    const float x = i == 2 ? 220 : i * 100.F;
    moved.AddRect({}, {{x, 0}, {x + 50, 50}}, {1, 0, 0, 1});
  }
  const ChangedArea area(Row(5), moved, kCanvas);
  EXPECT_TRUE(Covers(area, {{200, 0}, {270, 50}}));
  EXPECT_LT(area.Share(), 0.01F);
  EXPECT_FALSE(Covers(area, {{100, 0}, {150, 50}}));
}

TEST(ChangedArea, ItemsThatComeOrGoShiftNothingElse) {
  // The square that came last, and one in the middle of the list.
  DrawList inserted = Row(5);
  inserted.AddRect({}, {{500, 0}, {550, 50}}, {1, 0, 0, 1});
  EXPECT_EQ(ChangedArea(Row(5), inserted, kCanvas).Regions(),
            (std::vector<Rect>{{{500, 0}, {550, 50}}}));

  DrawList between;
  between.AddRect({}, kCanvas, {0, 0, 1, 1});
  for (int i = 0; i < 5; ++i) {
    between.AddRect({}, {{i * 100.F, 0}, {i * 100.F + 50, 50}}, {1, 0, 0, 1});
    if (i == 1) between.AddRect({}, {{0, 1000}, {50, 1050}}, kWhite);
  }
  const std::vector<Rect> expected{{{0, 1000}, {50, 1050}}};
  EXPECT_EQ(ChangedArea(Row(5), between, kCanvas).Regions(), expected);
  EXPECT_EQ(ChangedArea(between, Row(5), kCanvas).Regions(), expected);
}

TEST(ChangedArea, ManyChangesMergeIntoAFewRegionsThatCoverThemAll) {
  DrawList before, after;
  std::vector<Rect> moved;
  for (int i = 0; i < 40; ++i) {
    const Rect square{{(i % 8) * 130.F, (i / 8) * 380.F},
                      {(i % 8) * 130.F + 20, (i / 8) * 380.F + 20}};
    before.AddRect({}, square, kWhite);
    after.AddRect({.transform = {{1, 0}, {0, 1}, {5, 0}}}, square, kWhite);
    moved.push_back({square.min, square.max + Vec2{5, 0}});
  }
  const ChangedArea area(before, after, kCanvas);
  EXPECT_LE(area.Regions().size(), 8U);
  for (const Rect& it : moved) EXPECT_TRUE(Covers(area, it));
  // Looking no further once the changes are too many for a partial redraw never hides that.
  EXPECT_GE(ChangedArea(before, after, kCanvas, area.Share() / 2).Share(), area.Share() / 2);

  // What lies off the canvas, or is clipped away, changes nothing.
  DrawList off = before;
  off.AddRect({}, {{2000, 0}, {2100, 100}}, kWhite);
  off.AddRect({.clip = {{0, 0}, {10, 10}}}, {{500, 500}, {600, 600}}, kWhite);
  EXPECT_TRUE(ChangedArea(before, off, kCanvas).Regions().empty());
}

TEST(ChangedArea, ChangesFarApartAreRedrawnApartAndNearbyOnesTogether) {
  DrawList before, after;
  for (const float x : {0.F, 30.F, 900.F}) {
    const Rect square{{x, 1800}, {x + 20, 1820}};
    before.AddRect({}, square, kWhite);
    after.AddRect({}, square, {1, 0, 0, 1});
  }
  // The two on the left are cheaper as one pass; the far one would take the whole width with them.
  EXPECT_EQ(ChangedArea(before, after, kCanvas).Regions(),
            (std::vector<Rect>{{{0, 1800}, {50, 1820}}, {{900, 1800}, {920, 1820}}}));
}

TEST(ChangedArea, WhatOnlyDriftsALittleStaysAsItWasDrawn) {
  const auto at = [](float x, Color color = kWhite) {
    DrawList list = Row(2);
    list.AddRect({.transform = {{1, 0}, {0, 1}, {x, 0}}}, {{500, 500}, {600, 600}}, color);
    return list;
  };
  // Less than the drift at each corner: nothing to draw, and what is drawn keeps the old place.
  const DrawList shown = at(0), slightly = at(0.3F);
  const ChangedArea held(shown, slightly, kCanvas, 1, 0.5F);
  EXPECT_TRUE(held.Regions().empty());
  EXPECT_TRUE(held.Drawn().LooksLike(shown));

  // Further, or with any other change, it is drawn where it now is.
  for (const DrawList& changed : {at(0.6F), at(0.3F, {1, 0, 0, 1})}) {
    const ChangedArea moved(shown, changed, kCanvas, 1, 0.5F);
    EXPECT_TRUE(Covers(moved, {{500, 500}, {600, 600}}));
    EXPECT_TRUE(moved.Drawn().LooksLike(changed));
  }
  // Without a drift every move counts.
  EXPECT_FALSE(ChangedArea(shown, slightly, kCanvas).Regions().empty());
}

TEST(ChangedArea, LikeItemsThatMoveAreMatchedInPlaceAndALikeOneThatComesShiftsNone) {
  // Five like squares 100 units apart, each placed by its transform as a rig's parts are, moved
  // by `step`; behind them, when asked, one more like them.
  const auto flock = [](float step, bool oneMore = false) {
    DrawList list;
    list.AddRect({}, kCanvas, {0, 0, 1, 1});
    const Rect square{{}, {50, 50}};
    if (oneMore) list.AddRect({.transform = {{1, 0}, {0, 1}, {0, 1000}}}, square, kWhite);
    for (int i = 0; i < 5; ++i) {
      list.AddRect({.transform = {{1, 0}, {0, 1}, {i * 100 + step, step}}}, square, kWhite);
    }
    return list;
  };
  const ChangedArea moved(flock(0), flock(3), kCanvas);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Covers(moved, {{i * 100.F, 0}, {i * 100 + 53.F, 53}})) << i;
  }
  EXPECT_LT(moved.Share(), 0.02F);
  EXPECT_FALSE(Covers(moved, {{0, 1000}, {50, 1050}}));

  const std::vector<Rect> came{{{0, 1000}, {50, 1050}}};
  EXPECT_EQ(ChangedArea(flock(0), flock(0, true), kCanvas).Regions(), came);
  EXPECT_EQ(ChangedArea(flock(0, true), flock(0), kCanvas).Regions(), came);
}

}  // namespace
}  // namespace roost
