/*
 * Checks when tweens start, end, fail and repeat, by advancing the clock with RunFor and comparing
 * the node's values with ones worked out by hand. Tweens run by themselves once created, and a
 * returned handle is needed only to configure, query or kill one.
 */
#include <gtest/gtest.h>

#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "support/scene.h"

namespace roost {
namespace {

TEST(Tween, ReadsItsStartAfterTheDelayAndGoesOnWhileInactive) {
  Node& node = Node::Create("");
  int completions = 0;
  const Tween tween =
      Tweens::AnchorPosX(node, 200, 1).SetDelay(1).OnComplete([&] { ++completions; });
  RunFor(0.5);
  node.anchoredPosition = {100, 7};
  node.SetActive(false);
  RunFor(1);
  // The start is read at 1 second, when x is 100. Half a second later the default ease has covered
  // three quarters of the way, hence 175; y is not touched.
  EXPECT_NEAR(node.anchoredPosition.x, 175, 0.1);
  RunFor(0.5);
  EXPECT_EQ(node.anchoredPosition, (Vec2{200, 7}));
  EXPECT_FALSE(tween.IsActive());
  RunFor(0.5);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, EndsSilentlyWhenKilledOrOrphaned) {
  const auto never = [] { ADD_FAILURE(); };
  Node& doomed = Node::Create("");
  Node& other = Node::Create("");
  Tweens::Scale(doomed, 2, 1).OnComplete(never);
  Tweens::Delay(doomed.Add<Group>(), 1, never);
  // Destroying the node of one member ends the whole sequence, so neither its later callback nor
  // its completion runs.
  Sequence().Append(Tweens::Rotate(doomed, 90, 0.7)).AppendCallback(never).OnComplete(never);
  Tweens::Rotate(other, 90, 1).OnComplete(never);
  Tweens::Delay(1, never).Kill();
  // A handle without a tween accepts the same calls and does nothing.
  Tween().SetDelay(1).Kill();
  bool called = false;
  Tweens::Delay(1, [&] { called = true; });

  RunFor(0.5);
  doomed.Destroy();
  Tweens::KillAll(other);
  RunFor(1);
  EXPECT_TRUE(called);
  // Killing leaves the value where it stood: at half time, three quarters of 90 degrees.
  EXPECT_NEAR(other.rotation, 67.5, 0.1);
}

TEST(Tween, OnlyRealTimeOnesRunWhileGameTimeIsHeld) {
  std::string calls;
  // Even a delay of 0 waits while game time is held, so the real-time one is heard first.
  Tweens::Delay(0, [&] { calls += "game"; });
  Tweens::Delay(0.1, [&] { calls += "real "; }).SetRealTime();
  Time::Hold();
  RunFor(1);
  Time::Release();
  RunFor(0.1);
  EXPECT_EQ(calls, "real game");
}

TEST(Tween, AFailingCallbackEndsOnlyItself) {
  bool called = false;
  Tweens::Delay(0, [] { throw std::runtime_error("oops"); });
  Tweens::Delay(0, [&] { called = true; });
  RunFor(0.1);
  EXPECT_TRUE(called);
  EXPECT_EQ(TakeFaults().size(), 1U);
}

TEST(Tween, AYoyoComesBackAndOverlappingPunchesLeaveNoTrace) {
  Node& node = Node::Create("");
  Tweens::AnchorPosY(node, 100, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Tweens::PunchScale(node, {1, 1}, 1);
  RunFor(0.1);
  EXPECT_GT(node.scale.x, 1.5);
  // Starts while the first punch still has the scale above 1.5. Both must end at 1, not at the
  // scale this one found.
  Tweens::PunchScale(node, {1, 1}, 1);
  RunFor(1.4);
  EXPECT_NEAR(node.anchoredPosition.y, 50, 0.1);
  RunFor(1);
  EXPECT_EQ(node.anchoredPosition.y, 0);
  EXPECT_NEAR(node.scale.x, 1, 1e-4);
}

TEST(Sequence, PlaysItsMembersInOrderOnEveryLoop) {
  Node& node = Node::Create("");
  std::string calls;
  Sequence()
      .AppendCallback([&] { calls += "<"; })
      .Append(Tweens::AnchorPosX(node, 100, 1).SetEase(Ease::Linear))
      .Join(Tweens::Scale(node, 2, 0.5).OnComplete([&] { calls += "s"; }))
      .AppendInterval(0.5)
      .Append(Tweens::AnchorPosX(node, 300, 0.5).SetEase(Ease::Linear))
      .AppendCallback([&] { calls += ">"; })
      .SetLoops(2)
      .OnComplete([&] { calls += "!"; });
  RunFor(1.75);
  // The last move runs from 1.5 to 2 seconds, so at 1.75 it is halfway between 100 and 300.
  EXPECT_NEAR(node.anchoredPosition.x, 200, 0.1);
  RunFor(0.5);
  // A quarter of a second into the second loop. The 25 shows that the move starts again from 0,
  // and not from the 300 where the first loop ended.
  EXPECT_NEAR(node.anchoredPosition.x, 25, 0.1);
  RunFor(2);
  EXPECT_EQ(calls, "<s><s>!");
  EXPECT_EQ(node.anchoredPosition.x, 300);
}

}  // namespace
}  // namespace roost
