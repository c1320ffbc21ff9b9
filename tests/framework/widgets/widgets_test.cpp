/*
 * Runs small animated widgets through simulated time and checks where they end and which callbacks
 * they make.
 */
#include <gmock/gmock.h>

#include "framework/widgets/anim_mini.h"
#include "framework/widgets/display_process.h"
#include "platform/ui/input.h"
#include "support/scene.h"

namespace roost {
namespace {

using testing::ElementsAre;

TEST(DisplayProcess, AlwaysCompletesAndNeverOvershoots) {
  auto& bar = *BuildLayout("<displayProcess><Slider/></displayProcess>").Get<DisplayProcess>();
  std::vector<bool> reports;
  const auto report = [&](bool atEnd) { reports.push_back(atEnd); };
  const auto after = [&](double seconds) {
    RunFor(seconds);
    // Returns the reports since the last call and empties the list.
    return std::exchange(reports, {});
  };

  bar.UpdateProcess(4, 10);
  // The bar already stands at 4, yet the caller must still get its report.
  bar.CallProcessNew(4, report);
  EXPECT_THAT(after(0.1), ElementsAre(false));

  bar.CallProcessNew(9.99F, report);
  EXPECT_THAT(after(1.1), ElementsAre());
  // One frame of a whole second would carry the bar past 9.99 if the step were not limited.
  Engine::RunFrame(1);
  EXPECT_THAT(after(0.5), ElementsAre(false));
  EXPECT_EQ(bar.ValueMin(), 9.99F);

  bar.CallProcessNew(10, report);
  EXPECT_THAT(after(0.1), ElementsAre(false, true));

  // The second round starts from a bar already run down and must still complete within 0.1
  // seconds.
  for (const double seconds : {2.1, 0.1}) {
    bar.CallProcessLoseNew(report);
    EXPECT_THAT(after(seconds), ElementsAre(true));
  }
}

TEST(AnimButton, SinksOnceAndComesBackAsLaidOut) {
  Node& button =
      BuildLayout(R"(<button size="200" scale="-1 1"><AnimButton target="0.5"/></button>)");
  const Vec2 middle = button.WorldPosition();
  Input::Press(middle);
  RunFor(0.2);
  // The target multiplies the laid-out scale, so the mirrored x stays negative.
  EXPECT_EQ(button.scale, (Vec2{-0.5, 0.5}));
  Input::Release(middle);
  // Pressed again before it has come back, the button must not sink twice.
  Input::Press(middle);
  RunFor(0.2);
  EXPECT_EQ(button.scale, (Vec2{-1, 1}));
}

TEST(AnimMini, SlidesThroughAndBobsWithoutWandering) {
  Node& banner = BuildLayout(R"(<animMini delayMoveOut="1"/>)");
  bool gone = false;
  banner.Get<AnimMini>()->OnMoveHorizontal([&] { gone = true; });
  RunFor(1);
  EXPECT_EQ(banner.anchoredPosition.x, 0);
  RunFor(1.1);
  EXPECT_TRUE(gone);

  Node& hand = BuildLayout(R"(<animMini event="MoveOn" isLoop="true"/>)");
  // Hiding the hand in mid-bob must not shift the start of the next round.
  for (int round = 0; round < 2; ++round) {
    hand.SetActive(true);
    RunFor(0.62);
    EXPECT_NEAR(hand.anchoredPosition.y, 32, 3);
    hand.SetActive(false);
  }
}

}  // namespace
}  // namespace roost
