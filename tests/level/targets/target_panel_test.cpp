/*
 * Follows one bird's counter on the target panel from its first showing to its removal. The bird
 * is one that the level does not use, so only the calls made here move the counter.
 */
#include <gtest/gtest.h>

#include "level/board/game_manager.h"
#include "level/targets/in_game_level_target.h"
#include "level/targets/in_game_target_bird_avatar.h"
#include "platform/ui/label.h"
#include "support/play.h"

namespace roost {
namespace {

TEST(TargetPanel, CountsKeysDownAndThenLetsTheBirdGo) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 3\n until board"));
  constexpr int kAbsentBird = 11;
  constexpr int kSlots = 4;
  auto& panel = InGameLevelTarget::Instance();
  // The list of avatars is indexed by bird id.
  auto& avatar = *panel.GetNode().FindAll<InGameTargetBirdAvatar>().at(kAbsentBird);
  const Label& keys = *avatar.GetNode().FindInChildren<Label>();
  Tube& branch = *GameManager::Instance().Branches.front();

  // One call stands for one bird, so 2 x 4 calls at four slots a branch make two branches to
  // complete.
  for (int i = 0; i < 2 * kSlots; ++i) panel.OnShow(kAbsentBird, kSlots);
  game.Wait(3);
  EXPECT_TRUE(avatar.IsActive());
  EXPECT_EQ(keys.Text(), "<sprite=0> 2");

  panel.OnComplete(branch, kAbsentBird, kSlots, {});
  game.Wait(1);
  // With one branch left the icon stands alone, without a number.
  EXPECT_EQ(keys.Text(), "<sprite=0>");

  bool isDone = false;
  panel.OnComplete(branch, kAbsentBird, kSlots, [&] { isDone = true; });
  game.Wait(3);
  // The callback reports the end of the last flight, after which the avatar is switched off.
  EXPECT_TRUE(isDone);
  EXPECT_FALSE(avatar.IsActive());
}

}  // namespace
}  // namespace roost
