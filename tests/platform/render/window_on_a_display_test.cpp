// The window on a real display, where frames are swapped or copied to the screen. These run only
// under `on_a_display`, which gives them a virtual display of their own.

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/render/window.h"

namespace roost {
namespace {

TEST(WindowOnADisplay, ShowsEachSizeThatItIsGiven) {
  Window window({.size = {270, 480}});
  SDL_SysWMinfo shown;
  SDL_VERSION(&shown.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &shown));
  ASSERT_EQ(shown.subsystem, SDL_SYSWM_X11);
  // The size is changed from outside, as a window manager or the player does.
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> outside(XOpenDisplay(nullptr),
                                                                   XCloseDisplay);
  ASSERT_NE(outside, nullptr);
  // Wider, then taller, then smaller than at first: each frame fills the whole window, and a
  // copy to the screen that reached beyond what the display had made room for would end the run.
  for (const auto [width, height] : {std::pair{360, 480}, {360, 640}, {200, 400}, {270, 480}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    XResizeWindow(outside.get(), shown.info.x11.window, width, height);
    XSync(outside.get(), False);
    for (int frame = 0; frame < 30; ++frame) {
      window.TakeEvents();
      DrawList list;
      const Vec2 canvas = window.CanvasSize();
      list.AddRect({}, {{}, canvas}, {0, 0, 1, 1});
      list.AddRect({}, {canvas - Vec2{40, 40}, canvas}, {1, 0, 0, 1});
      // A little that moves, so that most frames are drawn in part.
      list.AddRect({}, {Vec2{100.0F + frame, 100}, Vec2{110.0F + frame, 110}}, {0, 1, 0, 1});
      window.Draw(list);
      SDL_Delay(5);
    }
    ASSERT_EQ(window.Screen().pixels, Vec2(width, height));
    const Vec2 canvas = window.CanvasSize();
    for (const Vec2 point : {Vec2{20, 20}, canvas / 2, Vec2{20, canvas.y - 20}}) {
      const Color inside = window.ColorAt(point);
      EXPECT_LT(inside.r, 0.1) << point.x << " " << point.y;
      EXPECT_GT(inside.b, 0.9) << point.x << " " << point.y;
    }
    const Color corner = window.ColorAt(canvas - Vec2{20, 20});
    EXPECT_GT(corner.r, 0.9);
    EXPECT_LT(corner.b, 0.1);
  }
}

}  // namespace
}  // namespace roost
