#include "platform/core/frame_pace.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "platform/animation/tweens.h"
#include "platform/engine.h"
#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

/// Which of `frames` frames of 1/60 s the engine draws, as a row of 'x' for drawn and '.' for not.
std::string Drawn(int frames) {
  std::string drawn;
  for (int frame = 0; frame < frames; ++frame) {
    bool draws = false;
    Engine::RunFrame(1.0 / 60, [&] { draws = true; });
    drawn += draws ? 'x' : '.';
  }
  return drawn;
}

/// A screen whose only motion is a looping clip, a looping rig and falling particles, each of them
/// ambient but the one named `unmarked`, and which is settled at a drawn frame.
Node& BuildIdleScreen(std::string_view unmarked = "") {
  // Clips and rigs are read once a name, so each screen has its own.
  static int count = 0;
  const std::string id = std::to_string(++count);
  const auto mark = [&](std::string_view part) {
    return part == unmarked ? std::string() : std::string(R"( ambient="true")");
  };
  WriteContent("rigs/clips/pace" + id + ".xml",
               R"(<clips><clip name="Bob")" + mark("clip") +
                   R"( length="1"><track y="0:0 0.5:10 1:0"/></clip></clips>)");
  WriteContent("art/pebble.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
    <rect id="pebble" width="9" height="9"/></svg>)");
  WriteContent(
      "rigs/pebble" + id + ".xml",
      R"(<rig art="pebble"><bone name="pebble"><part layer="pebble"/></bone><clip name="Roll")" +
          mark("rig") + R"( length="1"><track bone="pebble" rotation="0:0 1:360"/></clip></rig>)");
  Node& screen =
      BuildLayout(R"(<node><node><ClipPlayer src="clips/pace)" + id +
                  R"(" clip="Bob"/></node><rig src="pebble)" + id + R"(" clip="Roll"/><particles)" +
                  mark("particles") + R"( loop="true" rate="20" life="2"/></node>)");
  // A tap lands on a frame that is drawn, whatever came before.
  Input::Press({-5000, -5000});
  Input::Release({-5000, -5000});
  Drawn(1);
  return screen;
}

TEST(FramePace, DrawsAmbientMotionOnEveryOtherFrameAndAnythingElseOnEach) {
  Node& screen = BuildIdleScreen();
  EXPECT_EQ(Drawn(8), ".x.x.x.x");

  // A tween that a player set going is drawn on each of its frames, and the pace halves once it
  // has ended.
  Node& panel = Node::Create("panel", &screen);
  Tweens::LocalMoveX(panel, 100, 0.1);
  EXPECT_EQ(Drawn(10), "xxxxxx.x.x");

  // A tap is drawn on its own frame, even the one after a frame drawn.
  Input::Press({-5000, -5000});
  EXPECT_EQ(Drawn(1), "x");
  Input::Release({-5000, -5000});
  EXPECT_EQ(Drawn(4), "x.x.");
  screen.Destroy();
}

TEST(FramePace, DrawsMotionNotMarkedAmbientOnEveryFrame) {
  for (const std::string_view unmarked : {"clip", "rig", "particles"}) {
    Node& screen = BuildIdleScreen(unmarked);
    EXPECT_EQ(Drawn(8), "xxxxxxxx") << unmarked;
    screen.Destroy();
  }
}

}  // namespace
}  // namespace roost
