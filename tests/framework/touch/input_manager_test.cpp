/*
 * Plays presses and releases on a 200 wide touch area and compares the events they raise.
 */
#include "framework/touch/input_manager.h"

#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

TEST(InputManager, TellsTapsFromDragsAndIgnoresPressesElsewhere) {
  BuildLayout(R"(<inputManager dragThreshold="10"><button id="gr" size="200"/></inputManager>)");
  InputManager& input = *InputManager::Instance();
  std::string heard;
  input.OnTouch.Subscribe([&](Vec2) { heard += "touch "; });
  input.OnTap.Subscribe([&](Vec2) { heard += "tap"; });
  input.OnStartDrag.Subscribe([&](Vec2) { heard += "start "; });
  input.OnFinishDrag.Subscribe([&](Vec2) { heard += "finish"; });

  const struct {
    float from;
    float to;
    // With a threshold of 10, moving exactly 10 is still a tap and 11 is a drag. The press at 10
    // misses the area around 540.
    const char* expected;
  } cases[] = {{540, 550, "touch tap"}, {540, 551, "touch start finish"}, {10, 540, ""}};
  for (const auto& [from, to, expected] : cases) {
    Input::Press({from, 960});
    RunFor(0.1);
    Input::Release({to, 960});
    RunFor(0.1);
    // Emptying the string here keeps cases apart.
    EXPECT_EQ(std::exchange(heard, ""), expected);
  }
}

}  // namespace
}  // namespace roost
