/*
 * Puts a recorder on two separate images, slides one pointer across them and compares the combined
 * record of both. Each input is followed by a frame, in which the nodes are told about it, so the
 * order of the record follows the order of the steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

// Shared by both recorders, so that the order between nodes is kept too. Nothing here empties it,
// so the comparisons count on an empty start.
std::vector<std::string> log;

/// Writes down what the pointer tells its node.
class Recorder : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { Note("down"); }
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerLeave(const PointerEvent&) override { Note("leave"); }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }

 private:
  void Note(const std::string& what) { log.push_back(GetNode().name + " " + what); }
};

TEST(Pointer, WhilePressedEntersAndLeavesWhatItSlidesOver) {
  Node& row = BuildLayout(R"(<node size="600 200">
    <image id="a" pos="-200 0" size="150"/><image id="b" pos="200 0" size="150"/></node>)");
  Node& a = *row.Find("a");
  Node& b = *row.Find("b");
  a.Add<Recorder>();
  b.Add<Recorder>();
  RunFor(1.0 / 60);
  const Vec2 onA = a.WorldRect().Center();
  const Vec2 onB = b.WorldRect().Center();
  // The images reach 75 to either side of -200 and 200, so the middle lies over neither.
  const Vec2 between = (onA + onB) / 2;

  // Without a press nothing is entered.
  Input::Move(onB);
  RunFor(1.0 / 60);
  EXPECT_TRUE(log.empty());

  Input::Press(onA);
  RunFor(1.0 / 60);
  // The last step goes from b straight to a, so a single frame has to report the leave before the
  // enter.
  for (const Vec2 point : {between, onB, onA}) {
    Input::Move(point);
    RunFor(1.0 / 60);
  }
  Input::Release(onA);
  RunFor(1.0 / 60);
  // The press itself brings no "enter": a gets that only when the pointer comes back.
  EXPECT_EQ(log, (std::vector<std::string>{"a down", "a leave", "b enter", "b leave", "a enter",
                                           "a up"}));
}

}  // namespace
}  // namespace roost
