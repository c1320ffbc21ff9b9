/*
 * Shows toasts through the persistent notification object and checks what they do when they
 * overlap and when the screen changes.
 */
#include "framework/toasts/noti.h"

#include <gtest/gtest.h>

#include "platform/scene/screens.h"
#include "platform/ui/label.h"
#include "support/scene.h"

namespace roost {
namespace {

Noti& MakeNoti() { return Template("framework/noti").Instantiate<Noti>(Stage::Persistent()); }

TEST(Noti, AToastAskedForWhileAnotherShowsFollowsItUnlessItSaysTheSame) {
  Noti& noti = MakeNoti();
  const Label& label = *noti.GetNode().Find("notiContent")->Get<Label>();
  noti.ShowNoti("first");
  RunFor(0.2);
  noti.ShowNoti("second");
  // Neither repeat may queue: one matches the toast on show, the other the toast already waiting.
  // A queued copy would still be showing at the IsNotiShowing check.
  noti.ShowNoti("first");
  noti.ShowNoti("second");
  EXPECT_EQ(label.Text(), "first");
  RunFor(2);
  EXPECT_EQ(label.Text(), "second");
  RunFor(2.1);
  EXPECT_FALSE(noti.IsNotiShowing());
  noti.ShowNoti("third");
  EXPECT_EQ(label.Text(), "third");
}

TEST(Noti, ANewScreenEndsTheBlockAndTheAchievementBanner) {
  Noti& noti = MakeNoti();
  noti.DisplayBlock(true);
  // The label is static, so the banner's state has to be ended by the screen change.
  Noti::CompleteQuest = Node::Create("", &noti.UnlockAchievementTrans()).Add<Label>();
  WriteContent("layouts/screens/Next.xml", "<node/>");
  Screens::Load("Next");
  RunFor(0.1);
  EXPECT_FALSE(noti.IsBlocking());
  EXPECT_FALSE(Noti::IsShowNotQuest());
}

}  // namespace
}  // namespace roost
