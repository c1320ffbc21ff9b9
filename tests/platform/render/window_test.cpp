#include "platform/render/window.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/fault.h"
#include "platform/core/frame_workers.h"

namespace roost {
namespace {

constexpr Rect kWholeCanvas{{}, {1080, 1920}};

void ExpectColor(Color seen, Color wanted) {
  EXPECT_NEAR(seen.r, wanted.r, 0.02);
  EXPECT_NEAR(seen.g, wanted.g, 0.02);
  EXPECT_NEAR(seen.b, wanted.b, 0.02);
}

TEST(Window, TheCanvasExtendsOnlySoFar) {
  EXPECT_EQ(CanvasSizeFor({540, 960}), (Vec2{1080, 1920}));
  EXPECT_EQ(CanvasSizeFor({450, 1000}), (Vec2{1080, 2400}));
  EXPECT_EQ(CanvasSizeFor({100, 1000}), (Vec2{1080, 2520}));
  EXPECT_EQ(CanvasSizeFor({1920, 1080}), (Vec2{1440, 1920}));
}

TEST(Window, BlendsAddsAndClips) {
  Window window({.size = {270, 480}, .offscreen = true});
  DrawList list;
  list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
  list.AddRect({.alpha = 0.5, .clip = {{}, {500, 500}}}, kWholeCanvas, {1, 0, 0, 1});
  list.AddRect({}, {{0, 1000}, {500, 1500}}, {0, 1, 0, 0.5}, Blend::Add);
  window.Draw(list);

  ExpectColor(window.ColorAt({250, 250}), {0.5, 0, 0.5});
  ExpectColor(window.ColorAt({550, 250}), {0, 0, 1});
  ExpectColor(window.ColorAt({250, 1250}), {0, 0.5, 1});
}

TEST(Window, APictureIsThereAtOnceAndRasterisedOnce) {
  Window window({.size = {270, 480}, .offscreen = true});
  DrawList list;
  list.AddRect({}, kWholeCanvas, kBlack);
  list.AddPicture({}, Picture::Load("birds/red#body"), {{}, {1000, 1000}});
  window.Draw(list);
  EXPECT_GT(window.ColorAt({500, 450}).r, 0.5);
  window.Draw(list);
  EXPECT_EQ(Window::Counters().rasterised, 1);
}

TEST(Window, APicturePrefetchedIsWaitedForWhenDrawnAndRasterisedOnlyThen) {
  Window window({.size = {270, 480}, .offscreen = true});
  DrawList black;
  black.AddRect({}, kWholeCanvas, kBlack);
  window.Draw(black);
  DrawList list = black;
  list.AddPicture({}, Picture::Load("birds/red#body"), {{}, {1000, 1000}});

  window.Prefetch(list);
  window.Draw(black);
  EXPECT_LT(window.ColorAt({500, 450}).r, 0.1);
  window.Draw(list);
  EXPECT_GT(window.ColorAt({500, 450}).r, 0.5);
  EXPECT_EQ(Window::Counters().rasterised, 1);
}

TEST(Window, APictureBeyondTheCanvasKeepsWhatShowsUntilMoreComesIntoView) {
  // A backdrop made for the widest window, drawn on the narrowest canvas.
  const Picture backdrop = Picture::Load("decoration/treehouse/background");
  const Rect centred{{-180, -300}, {1260, 2220}};
  const Rect moved{{-30, -300}, {1410, 2220}};
  const auto listOf = [&](const Rect& place) {
    DrawList list;
    list.AddPicture({}, backdrop, place);
    return list;
  };
  const std::array<Vec2, 4> points{Vec2{10, 100}, Vec2{60, 1000}, Vec2{140, 1900}, Vec2{540, 960}};
  std::vector<Color> seen;
  {
    Window window({.size = {270, 480}, .offscreen = true});
    window.Draw(listOf(centred));
    // At a quarter of a pixel a unit the whole takes 360 by 630 pixels, the canvas 270 by 480.
    EXPECT_LT(Window::Counters().textureBytes, 300U * 520 * 4);
    EXPECT_GT(Window::Counters().textureBytes, 270U * 480 * 4);
    // The strip on the left now shows what was left out.
    window.Draw(listOf(moved));
    for (const Vec2 point : points) seen.push_back(window.ColorAt(point));
  }
  // It comes as a window that never saw the picture elsewhere draws it.
  Window fresh({.size = {270, 480}, .offscreen = true});
  fresh.Draw(listOf(moved));
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(testing::Message() << points[i].x << " " << points[i].y);
    ExpectColor(seen[i], fresh.ColorAt(points[i]));
  }
}

TEST(Window, WhatSpringsInWaitsForNoPictureAndComesWhole) {
  // A real window, drawn where no display is.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {270, 480}});
  const Picture made = Picture::Load("birds/red#body");
  const auto drawUntilWhole = [&](const DrawList& list) {
    for (int frame = 0; frame < 600 && Window::Counters().missing > 0; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      window.Invalidate();
      window.Draw(list);
    }
  };
  DrawList black;
  black.AddRect({}, kWholeCanvas, kBlack);
  DrawList resting = black;
  resting.AddPicture({}, made, {{100, 100}, {400, 400}});
  window.Draw(resting);
  drawUntilWhole(resting);
  ASSERT_EQ(Window::Counters().missing, 0);
  // Each frame is drawn whole, so that its triangles tell what it holds.
  window.Invalidate();
  window.Draw(black);
  const int background = Window::Counters().triangles;

  // A popup's first frame: small and faint, with a picture that is not made yet.
  DrawList springing;
  springing.AddRect({}, kWholeCanvas, kBlack);
  const DrawState popup{.transform = Affine::From({540, 960}, 0, {0.7F, 0.7F}), .alpha = 0.3F};
  springing.AddPicture(popup, made, {{-300, -300}, {0, 0}});
  springing.AddPicture(popup, Picture::Load("backgrounds/level_dusk"), {{0, 0}, {500, 800}});
  window.Invalidate();
  window.Draw(springing);
  if (Window::Counters().missing > 0) {
    EXPECT_EQ(Window::Counters().triangles, background) << "shown without its new picture";
  }
  drawUntilWhole(springing);
  EXPECT_EQ(Window::Counters().missing, 0);
  EXPECT_GT(Window::Counters().triangles, background + 2);
}

TEST(Window, ALargerSizeThatArrivesIsDrawnWithAtOnce) {
  // A real window, which makes do with the size that it has until the new one has lasted.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {270, 480}});
  unsetenv("SDL_VIDEODRIVER");
  const Picture bird = Picture::Load("birds/red#body");
  const auto scene = [&](const Rect& place) {
    DrawList list;
    list.AddRect({}, kWholeCanvas, kBlack);
    list.AddPicture({}, bird, place);
    return list;
  };
  const DrawList small = scene({{100, 100}, {400, 400}}), large = scene({{100, 100}, {900, 900}});
  for (int frame = 0; frame == 0 || (Window::Counters().missing > 0 && frame < 500); ++frame) {
    window.Draw(small);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(Window::Counters().missing, 0);
  window.Draw(large);
  std::vector<Vec2> points;
  for (float x = 120; x < 900; x += 80) {
    for (float y = 120; y < 900; y += 80) points.push_back({x, y});
  }
  std::vector<Color> madeDo;
  for (const Vec2 point : points) madeDo.push_back(window.ColorAt(point));
  for (int frame = 0; Window::Counters().rasterised < 2 && frame < 500; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    window.Draw(large);
  }
  ASSERT_EQ(Window::Counters().rasterised, 2);

  // Drawn as a window that had that size from the start draws it, and unlike the smaller one.
  Window fresh({.size = {270, 480}, .offscreen = true});
  fresh.Draw(large);
  bool differed = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Color shown = window.ColorAt(points[i]), wanted = fresh.ColorAt(points[i]);
    EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(wanted.r, wanted.g, wanted.b)) << i;
    differed = differed || std::tie(madeDo[i].r, madeDo[i].g, madeDo[i].b) !=
                               std::tie(wanted.r, wanted.g, wanted.b);
  }
  EXPECT_TRUE(differed);
}

TEST(Window, PiecesOfOneTextureShareABatchUnlessSomethingBetweenThemOverlaps) {
  Window window({.size = {270, 480}, .offscreen = true});
  const Picture bird = Picture::Load("birds/red#body");
  const Rect left{{0, 0}, {200, 200}}, middle{{300, 0}, {500, 200}}, right{{600, 0}, {800, 200}};
  DrawList list;
  list.AddRect({}, left, {1, 0, 0, 1});
  list.AddPicture({}, bird, middle);
  list.AddRect({}, right, {0, 1, 0, 1});
  window.Draw(list);
  EXPECT_EQ(Window::Counters().batches, 2);

  // A rectangle over the bird must be drawn after it, also in a frame drawn whole.
  list.AddRect({}, middle, {0, 0, 1, 1});
  window.Invalidate();
  window.Draw(list);
  EXPECT_EQ(Window::Counters().batches, 3);
  ExpectColor(window.ColorAt({100, 100}), {1, 0, 0});
  ExpectColor(window.ColorAt({400, 100}), {0, 0, 1});
  ExpectColor(window.ColorAt({700, 100}), {0, 1, 0});
}

TEST(Window, TheSameListIsNotDrawnAgain) {
  Window window({.size = {270, 480}, .offscreen = true});
  DrawList list;
  list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
  window.Draw(list);
  window.Draw(list);
  EXPECT_EQ(Window::Counters().batches, 0);
  ExpectColor(window.ColorAt({500, 500}), {0, 0, 1});

  // The tail of a fade changes no byte that reaches the window.
  DrawList fading = list;
  fading.AddRect({}, kWholeCanvas, {0, 0, 0, 0.0124F});
  window.Draw(fading);
  fading = list;
  fading.AddRect({}, kWholeCanvas, {0, 0, 0, 0.0123F});
  window.Draw(fading);
  EXPECT_EQ(Window::Counters().batches, 0);
  fading = list;
  fading.AddRect({}, kWholeCanvas, {0, 0, 0, 0.001F});
  EXPECT_TRUE(fading.LooksLike(list));

  list.AddRect({}, {{400, 400}, {600, 600}}, {1, 0, 0, 1});
  window.Draw(list);
  EXPECT_EQ(Window::Counters().batches, 2);
  ExpectColor(window.ColorAt({500, 500}), {1, 0, 0});
}

TEST(Window, ASmallChangeRedrawsOnlyItsPartAndGivesTheSamePixels) {
  const Picture bird = Picture::Load("birds/red#body");
  const auto scene = [&](float birdX) {
    DrawList list;
    list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
    list.AddPicture({}, bird, {{100, 100}, {1000, 1000}});
    list.AddRect({.alpha = 0.5}, {{birdX, 1200}, {birdX + 300, 1500}}, {1, 0, 0, 1});
    list.AddPicture({}, bird, {{birdX, 1200}, {birdX + 300, 1500}});
    return list;
  };
  Window window({.size = {270, 480}, .offscreen = true});
  window.Draw(scene(100));
  const int whole = Window::Counters().triangles;
  for (const float x : {120.F, 140.F}) window.Draw(scene(x));
  EXPECT_LT(Window::Counters().triangles, whole);

  Window fresh({.size = {270, 480}, .offscreen = true});
  fresh.Draw(scene(140));
  for (const Vec2 point : {Vec2{150, 1350}, Vec2{300, 1350}, Vec2{430, 1350}, Vec2{500, 500},
                           Vec2{130, 1210}, Vec2{800, 1700}}) {
    const Color kept = window.ColorAt(point), drawn = fresh.ColorAt(point);
    EXPECT_EQ(std::tie(kept.r, kept.g, kept.b), std::tie(drawn.r, drawn.g, drawn.b)) << point.x;
  }
}

TEST(Window, ARedrawnPartDrawsAllThatReachesItsWholePixels) {
  // Half a pixel a unit: a part's edge falls inside a pixel, and a still piece whose edge lies just
  // beyond the part is still in that pixel. The cases put it at the part's edge and a little off.
  for (const float gap : {0.F, 0.3F, 0.6F, 1.F, 1.4F, 1.9F}) {
    const auto scene = [&](float top) {
      DrawList list;
      list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
      list.AddRect({}, {{300, 1000}, {400, top}}, {0, 1, 0, 1});
      // Above the moving square, by the margin that a redrawn part takes in and `gap` more.
      list.AddRect({}, {{200, 1105 + gap}, {700, 1300}}, {1, 0, 0, 1});
      return list;
    };
    Window window({.size = {540, 960}, .offscreen = true});
    window.Draw(scene(1101));
    window.Draw(scene(1100.6F));
    Window fresh({.size = {540, 960}, .offscreen = true});
    fresh.Draw(scene(1100.6F));
    for (float y = 1100; y <= 1112; y += 1) {
      for (const float x : {320.F, 350.F, 390.F}) {
        const Color kept = window.ColorAt({x, y}), drawn = fresh.ColorAt({x, y});
        EXPECT_EQ(std::tie(kept.r, kept.g, kept.b), std::tie(drawn.r, drawn.g, drawn.b))
            << "gap " << gap << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Window, ManyChangedPartsAreDrawnInOnePassWithTheSameBytes) {
  const Picture bird = Picture::Load("birds/red#body");
  const auto scene = [&](float step) {
    DrawList list;
    list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
    // Two faint bars that cross: their parts overlap, where a pixel drawn twice would blend twice.
    list.AddRect({.alpha = 0.5}, {{100, 700 + step}, {1000, 730 + step}}, {1, 0, 0, 1});
    list.AddRect({.alpha = 0.5}, {{500 + step, 200}, {530 + step, 1700}}, {0, 1, 0, 1});
    // What a widening clip uncovers of a rectangle that stays where it is.
    list.AddRect({.clip = {{0, 300}, {400 + step * 20, 600}}}, {{100, 300}, {700, 600}},
                 {0, 1, 1, 1});
    // A flock spread out, so that each bird is a part of its own, with glows over the birds.
    for (int i = 0; i < 8; ++i) {
      const Vec2 at{60 + static_cast<float>(i % 4) * 250 + step,
                    1000 + static_cast<float>(i / 4) * 400 - step};
      list.AddPicture({}, bird, {at, at + Vec2{120, 120}});
      list.AddRect({.alpha = 0.7F}, {at + Vec2{60, 60}, at + Vec2{160, 160}}, {1, 1, 0, 1});
    }
    // Still specks all over, so that the pieces are cut to the parts on several threads.
    for (int i = 0; i < 150; ++i) {
      const Vec2 at{static_cast<float>(i % 15) * 70 + 5, static_cast<float>(i / 15) * 190 + 5};
      list.AddRect({.alpha = 0.6F}, {at, at + Vec2{40, 40}}, {1, 0, 1, 1});
    }
    return list;
  };
  // A window meant for the screen, on SDL's display that shows nothing: an exact one draws each
  // part through a scissor of its own.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window window({.size = {540, 960}});
  unsetenv("SDL_VIDEODRIVER");
  // Such a window waits only a little for pictures, and a busy machine may take longer.
  for (int frame = 0; frame == 0 || (Window::Counters().missing > 0 && frame < 500); ++frame) {
    window.Draw(scene(0));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(Window::Counters().missing, 0);
  FrameWorkers::Rouse();
  window.Draw(scene(7.3F));
  FrameWorkers::Rest();
  const RenderCounters partly = Window::Counters();
  Window fresh({.size = {540, 960}, .offscreen = true});
  fresh.Draw(scene(7.3F));
  // A dozen parts take no more batches than the whole.
  EXPECT_LE(partly.batches, Window::Counters().batches);

  const auto bytes = [](Window& it, const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    it.SavePng(path);
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_TRUE(bytes(window, "partly.png") == bytes(fresh, "fresh.png"));
}

TEST(Window, SlowMotionIsDrawnAStepAtATimeAndAStillScreenNotAtAll) {
  // A window meant for the screen, on SDL's display that shows nothing.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const auto scene = [](int frame) {
    DrawList list;
    list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
    // Under a fiftieth of a pixel a frame, in a window of a quarter of a pixel a unit.
    const float x = frame * 0.07F;
    list.AddRect({.transform = {{1, 0}, {0, 1}, {x, 0}}}, {{200, 1000}, {500, 1300}}, {1, 0, 0, 1});
    return list;
  };
  Window window({.size = {270, 480}});
  std::vector<int> drawn;
  for (int frame = 0; frame < 80; ++frame) {
    window.Draw(scene(frame));
    if (Window::Counters().batches > 0) drawn.push_back(frame);
  }
  // Once at first, then each time the square has drifted half a pixel.
  EXPECT_EQ(drawn, (std::vector<int>{0, 29, 58}));
  for (int still = 0; still < 10; ++still) {
    window.Draw(scene(79));
    EXPECT_EQ(Window::Counters().batches, 0);
  }

  // What it shows is the list of the last frame drawn, pixel for pixel.
  Window exact({.size = {270, 480}, .offscreen = true});
  exact.Draw(scene(58));
  for (const Vec2 point : {Vec2{203, 1100}, Vec2{206, 1100}, Vec2{502, 1100}, Vec2{507, 1100}}) {
    const Color shown = window.ColorAt(point), drawnAlone = exact.ColorAt(point);
    EXPECT_EQ(std::tie(shown.r, shown.g, shown.b),
              std::tie(drawnAlone.r, drawnAlone.g, drawnAlone.b))
        << point.x;
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(Window, WhatStaysWhereItIsShownIsDrawnThereWhenAChangeBesideItIsRedrawn) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // A square that drifts by a fiftieth of a pixel a frame, whose left edge lies under a faint bar
  // that changes its colour every frame. At a quarter of a pixel a unit, the edge begins 0.4 of a
  // pixel into a column and leaves its centre within 0.35 of a pixel.
  const auto scene = [](float drift, int frame) {
    DrawList list;
    list.AddRect({}, kWholeCanvas, {0, 0, 1, 1});
    list.AddRect({.transform = {{1, 0}, {0, 1}, {drift, 0}}}, {{201.6F, 1000}, {500, 1300}},
                 {1, 0, 0, 1});
    list.AddRect({.alpha = 0.5}, {{150, 1000}, {260, 1300}},
                 frame % 2 ? Color{0, 1, 0, 1} : Color{1, 1, 0, 1});
    return list;
  };
  Window window({.size = {270, 480}});
  unsetenv("SDL_VIDEODRIVER");
  constexpr int kFrames = 20;
  for (int frame = 0; frame <= kFrames; ++frame) window.Draw(scene(frame * 0.07F, frame));

  // The bar is drawn again every frame, and the square within it where the window shows it.
  Window held({.size = {270, 480}, .offscreen = true});
  held.Draw(scene(0, kFrames));
  Window moved({.size = {270, 480}, .offscreen = true});
  moved.Draw(scene(kFrames * 0.07F, kFrames));
  const Vec2 edge{202, 1150};
  const Color shown = window.ColorAt(edge), wanted = held.ColorAt(edge), now = moved.ColorAt(edge);
  EXPECT_EQ(std::tie(shown.r, shown.g, shown.b), std::tie(wanted.r, wanted.g, wanted.b));
  EXPECT_NE(std::tie(wanted.r, wanted.g, wanted.b), std::tie(now.r, now.g, now.b));
}

TEST(Picture, AMissingFileOrLayerIsAFault) {
  EXPECT_FALSE(Picture::Load("no/such_picture"));
  EXPECT_FALSE(Picture::Load("birds/red#no_such_layer"));
  EXPECT_EQ(TakeFaults().size(), 2U);
}

}  // namespace
}  // namespace roost
