/*
 * Checks the number that shows the moves or time left, and how large that budget is. The display
 * is driven by raising the ActionEvents it listens to, so no moves are played.
 */
#include "level/limits/ui_limit_mode.h"

#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "level/board/game_manager.h"
#include "level/limits/ads_limit_mode_controller.h"
#include "level/limits/limit_modes.h"
#include "platform/ui/label.h"
#include "support/play.h"

namespace roost {
namespace {

Node& Screen() { return GameManager::Instance().GetNode(); }
const Label& Number() { return *Screen().Find("t_NumberLimit")->Get<Label>(); }

TEST(UiLimitMode, TheNumberWarnsAsTheMovesRunOut) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 13\n until board"));
  int suggestions = 0;
  // Counts the suggestions, which must stay at zero through 11, 10 and 5 and reach one when a
  // single move is left.
  ActionEvent::OnSuggestRuleBreaker.Subscribe([&] { ++suggestions; });

  for (const auto& [left, shown] : {std::pair{11, "<color=#1B467B>11</color>"},
                                    {10, "<color=#FF7100>10</color>"},
                                    {5, "<color=#FF0000>5</color>"},
                                    {1, "<color=#FF0000>1</color>"}}) {
    ActionEvent::OnCountMoveLimit(left);
    EXPECT_EQ(Number().Text(), shown);
    EXPECT_EQ(suggestions, left == 1);
  }
}

TEST(UiLimitMode, TheClockStandsWhilePausedAndRunsOnAfterARefusedVideo) {
  Driver game;
  ASSERT_TRUE(Play(game, "level 13 CLASSIC TIME\n until board"));
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  // Time passes before the reading so that the pause has taken hold; three further seconds must
  // not change it.
  game.Wait(1.1);
  const std::string paused = Number().PlainText();
  game.Wait(3);
  EXPECT_EQ(Number().PlainText(), paused);

  ActionEvent::OnChangeStateGamePlay(StateGame::PLAYING);
  ASSERT_TRUE(Play(game, "network off"));
  // With the network off the video cannot play, and the clock must go on rather than wait for it.
  Screen().FindInChildren<AdsLimitModeController>()->OnClickRewardAds();
  game.Wait(3);
  EXPECT_LT(Number().PlainText(), paused);
}

TEST(LimitModes, TheBudgetFollowsTheFullBranchesAndTheTag) {
  Level level;
  level.branchVolume = {4};
  // At four slots a branch, this is two full branches and an empty one. On the HARD tag they give
  // 13 moves, or twice that, 26, for time.
  level.datas = {{{0, 1, 0, 1, 1, 0, 1, 0, -1, -1, -1, -1}}};
  GlobalSetting::TagLevelType = TAGLEVEL::HARD;

  EXPECT_EQ(MoveLimitMode(level).NumberLimit, 7 + 6);
  EXPECT_EQ(TimeLimitMode(level).NumberLimit, 2 * (7 + 6));
}

}  // namespace
}  // namespace roost
