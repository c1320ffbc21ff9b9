/*
 * Checks the buttons, labels, hints and popups around the board in levels entered by script. The
 * Hud fixture enters a level with the introductions marked as seen; tests about an introduction or
 * a screen size start their own way. Most tests raise an ActionEvent or call a manager directly,
 * let game time pass through the Driver, and then look at what can be pressed or read. The waits
 * matter, since panels and labels change over time and not at the call.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "drive/board_probe.h"
#include "drive/probe.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "level/boosters/purchase_popups.h"
#include "level/branch/noti_check_move_controller.h"
#include "level/branch/tube.h"
#include "level/hud/hud_rules.h"
#include "level/hud/ui_controller.h"
#include "level/hud/ui_manager.h"
#include "level/tutorial/popup_tut_shard.h"
#include "level/tutorial/tutorial_manager.h"
#include "levels/solver.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/format.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "support/play.h"

namespace roost {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Asks for a button that can be reached now, so one that exists but is hidden or covered does not
// count.
bool CanPress(std::string_view handler) { return !ReachableButtons(handler).empty(); }

class Hud : public testing::Test {
 protected:
  /// Starts a level for a player who needs no introductions, and waits for its buttons.
  void Enter(int level) {
    // Must be stored before the level loads, or the introductions would get in the way of the
    // buttons under test.
    Prefs::SetString(Const::KEY_SAVE_TUTORIAL,
                     R"({"isShowTutTimeLimit":true,"isUnlockUndo":true})");
    ASSERT_TRUE(Play(game, Format("level {0}\n wait 1", level)));
    // Not every level opens with a story, so it is closed only when it is there.
    if (CanPress("PopupShowStory.Close")) ASSERT_TRUE(Play(game, "press PopupShowStory.Close"));
    ASSERT_TRUE(Play(game, "until board\n wait 2"));
  }

  /// Whether that booster button swells within `seconds`.
  bool Throbs(std::string_view button, double seconds) {
    const Node* node = UIManager::Instance().GetNode().Find(button);
    bool throbbed = false;
    // Samples the scale every 0.1 seconds and remembers a single swollen sample, so 0.5 seconds
    // gives five looks. It runs the full time even after a hit, which keeps the time spent the
    // same for either answer.
    for (double time = 0; time < seconds; time += 0.1) {
      game.Wait(0.1);
      throbbed |= node->scale.x > 1;
    }
    return throbbed;
  }

  Driver game;
};

TEST(HudRules, ShortScreensRoundTheDensityToEven) {
  EXPECT_TRUE(HudRules::IsShortScreen(1920, 480));
  // The first argument is the same in both calls, so the second alone decides whether the screen
  // is short.
  EXPECT_FALSE(HudRules::IsShortScreen(1920, 400));
}

TEST(HudScreen, OnlyAShortScreenMakesRoomForTheHintPanel) {
  for (const auto& [pixels, rises] : {std::pair{Vec2{360, 640}, true}, {Vec2{1080, 1920}, false}}) {
    // Each screen size gets its own run, with a Driver created inside it, so nothing laid out for
    // one size carries over to the next.
    EXPECT_TRUE(InOwnRun([&] {
      Driver game({.size = pixels});
      ASSERT_TRUE(Play(game, "pref hint_number 3\n level 6\n until board\n wait 2"));
      const Node& branch = GameManager::Instance().Branches.front()->GetNode();
      const float resting = branch.WorldPosition().y;
      ASSERT_TRUE(Play(game, "press GameManager.Hint\n wait 1"));
      // The board must rise on the short screen and stay put on the tall one. After UnHint it has
      // to return to exactly where it was, not merely close to it.
      EXPECT_EQ(branch.WorldPosition().y > resting, rises);
      ASSERT_TRUE(Play(game, "press GameManager.UnHint\n wait 1"));
      EXPECT_EQ(branch.WorldPosition().y, resting);
    })) << pixels.y;
  }
}

TEST_F(Hud, TheFirstLevelHasNoButtonsButSkip) {
  Enter(1);
  EXPECT_TRUE(CanPress("GameManager.SkipTutorial"));
  for (const char* handler : {"GameManager.Hint", "GameManager.Replay", "GameManager.Home"}) {
    EXPECT_FALSE(CanPress(handler)) << handler;
  }
}

TEST_F(Hud, TheCageOfferLeavesWithTheCage) {
  Enter(2);
  EXPECT_TRUE(CanPress("GameManager.RemoveCage"));
  EXPECT_FALSE(CanPress("GameManager.AddInstantBranch"));

  // Stands in for two real moves: the counter is set and the event raised by hand, so the cage
  // opens without any birds being moved.
  GameManager::Instance().UnlockCageMoved = 2;
  ActionEvent::OnUpdateLockedTubeStatus();
  game.Wait(2);
  EXPECT_FALSE(CanPress("GameManager.RemoveCage"));
}

TEST_F(Hud, TheBoosterIntroWaitsForTheCageLessonToEnd) {
  const auto popups = [] { return DescribeState().ToString(); };
  ASSERT_TRUE(Play(game, "level 2\n wait 1\n until board\n wait 5"));
  ASSERT_THAT(VisibleTexts(), Contains(HasSubstr("cage")));
  EXPECT_THAT(popups(), Not(HasSubstr("PopupHintBooster")));

  // The second move opens the cage; the message goes with it, and the hint comes after.
  ASSERT_TRUE(Play(game, "branch 0\n branch 3\n until board\n branch 0\n branch 4\n wait 1"));
  EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("cage"))));
  // The cage message is already gone while the hint popup has not come yet. Checking both here
  // proves the order, as the next wait alone would also pass if they overlapped.
  EXPECT_THAT(popups(), Not(HasSubstr("PopupHintBooster")));
  ASSERT_TRUE(Play(game, "until popup PopupHintBooster"));
}

TEST_F(Hud, BarsRaisedOverAPopupTakeThePlaceOfTheTopButtons) {
  Enter(7);
  const auto shown = [](std::string_view id) {
    return GameManager::Instance().GetNode().Find(id)->GetOrAdd<Group>().alpha;
  };
  // With no hints in stock, the button opens the purchase popup instead of arming a hint.
  PlayerData::HintNumber.Set(0);
  ASSERT_TRUE(Play(game, "press GameManager.Hint\n until popup PopupHintBooster\n wait 1"));
  EXPECT_EQ(shown("top"), 0);
  EXPECT_EQ(shown("DisplayMode"), 0);

  ASSERT_TRUE(Play(game, "press PopupHintBooster.Close\n wait 1"));
  EXPECT_EQ(shown("top"), 1);
  EXPECT_EQ(shown("DisplayMode"), 1);
}

TEST_F(Hud, AHintArmedAgainAtOnceKeepsItsPanel) {
  Enter(2);
  // No time passes between the three calls, so the closing started by UnHint is still under way
  // when the panel is wanted again and must not take it down.
  GameManager::Instance().Hint();
  GameManager::Instance().UnHint();
  GameManager::Instance().Hint();
  game.Wait(1);
  EXPECT_TRUE(CanPress("GameManager.UnHint"));
}

TEST_F(Hud, ASuggestionCutShortByAMoveCanBeMadeAgain) {
  Enter(4);
  EXPECT_FALSE(CanPress("GameManager.Redo"));
  ActionEvent::OnSuggestRuleBreaker();
  // The move comes right after the suggestion and must stop the throbbing. The second event then
  // shows that the interrupted suggestion has not blocked later ones.
  ASSERT_TRUE(Play(game, "branch 0\n branch 3"));
  EXPECT_FALSE(Throbs("btnHint", 0.5));
  ActionEvent::OnSuggestRuleBreaker();
  EXPECT_TRUE(Throbs("btnHint", 0.5));
}

TEST_F(Hud, TheUndoButtonStaysSolidWhileBirdsFly) {
  Enter(5);
  const Node& undo = *UIManager::Instance().GetNode().Find("btnBack");
  const auto alpha = [&undo] { return undo.FindInParents<Group>()->alpha; };
  EXPECT_LT(alpha(), 1) << "nothing to undo yet";

  // Takes the first move of a solution for the board as it stands, so the test does not depend on
  // the level's layout. It needs a position that can be solved.
  const Move move = Solve(BoardPosition())->front();
  ASSERT_TRUE(Play(game, Format("branch {0}\n branch {1}\n wait 0.2", move.from, move.to)));
  // Sixty steps of a thirtieth cover two seconds. Looking at each step catches a brief flicker
  // that a single check after landing would miss.
  for (int frame = 0; frame < 60; ++frame) {
    game.Wait(1.0 / 30);
    EXPECT_EQ(alpha(), 1) << "frame " << frame;
  }
  EXPECT_TRUE(CanPress("GameManager.Redo"));
}

TEST_F(Hud, LongBranchesArePointedOutUntilTheBubbleIsTapped) {
  Enter(4);
  EXPECT_FALSE(UIManager::Instance().GetNode().Find("tutorialMessage")->IsActive());
  // The first wave has to be solved because the bubble comes with the longer branches after it.
  ASSERT_TRUE(Play(game, "solve\n until button TutorialManager.HideTutAttention\n wait 0.5"));
  // A move made elsewhere leaves the message up.
  ActionEvent::OnUpdateLockedTubeStatus();
  EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("five birds")));

  ASSERT_TRUE(Play(game, "until board\n press TutorialManager.HideTutAttention"));
  // The press on the bubble also leaves a bird lifted, so the tap is not lost to the board.
  EXPECT_TRUE(GameManager::Instance().HoldingBird);
  // Asks for the message once more; having been dismissed, it must stay away.
  TutorialManager::Instance().ShowTutorialBirdSlotNumber();
  game.Wait(2);
  EXPECT_THAT(VisibleTexts(), Not(Contains(HasSubstr("five birds"))));
}

TEST_F(Hud, MarkersTellWhereTheLiftedRunMayLandInTheSecondWaveOnly) {
  // Counts the markers that are active, since branches keep theirs while hidden.
  const auto markers = [] {
    const auto all = GameManager::Instance().GetNode().FindAll<NotiCheckMoveController>();
    return std::ranges::count_if(all, &Component::IsActive);
  };
  Enter(1);
  ASSERT_TRUE(Play(game, "branch 1"));
  EXPECT_EQ(markers(), 0);
  // Completes the first wave, then lifts a bird in the second, where three markers show. The third
  // wave shows none again.
  ASSERT_TRUE(Play(game, "branch 0\n wait 1\n until board\n branch 0"));
  EXPECT_EQ(markers(), 3);
  ASSERT_TRUE(Play(game, "solve\n wait 1\n until board\n branch 0"));
  EXPECT_EQ(markers(), 0);
}

TEST_F(Hud, TheLastMovesLabelComesOnceALevel) {
  Enter(4);
  for (const bool comes : {true, false}) {
    UIManager::Instance().HandleLabelLastMoves();
    game.Wait(1);
    // The bool compares as a count: exactly one label after the first call, none after the second.
    // The seven seconds below let the first label leave, so it cannot be mistaken for a second
    // one.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "Last 5 moves!"), comes);
    game.Wait(7);
  }
}

TEST_F(Hud, TheLastMovesLabelLeavesWithTheLastMove) {
  Enter(4);
  GameManager& board = GameManager::Instance();
  for (const int left : {5, 1, 0}) {
    // Sets the moves made from the limit, so exactly `left` remain. The label stays at five and at
    // one and must be gone at zero.
    board.SetMoved(board.LimitMoves - left);
    game.Wait(1);
    EXPECT_EQ(UIManager::Instance().GetNode().Find("labelLastMoves")->IsActive(), left > 0) << left;
  }
}

TEST_F(Hud, EveryMessageFitsInEveryLanguage) {
  Enter(1);
  Node& hud = UIManager::Instance().GetNode();
  Label& speech = *hud.Find("tut1Text")->Get<Label>();
  for (const LanguageAsset& language : GameLanguage::Languages()) {
    GameLanguage::SetLanguage(language.lang_code);
    for (const char* key :
         {"tut_gameplay_1", "tut_gameplay_2", "tut_gameplay_4", "tut_gameplay_6", "tut_gameplay_7",
          "txt_attention_five_birds", "txt_attention_six_birds"}) {
      // One speech label is reused for every key, so each translation is measured in the same box.
      speech.SetKey(key);
      EXPECT_FALSE(speech.IsClipped()) << speech.Text();
    }
    UIManager::Instance().UpdateLevelText();
    // Written by hand, as no moves are running out in this level, so that the loop below also
    // measures this text.
    hud.Find("textLastMoves")->Get<Label>()->SetText(GameLanguage::Get("txt_last_moves", 5));
    for (const Label* label : hud.FindAll<Label>())
      EXPECT_FALSE(label->IsClipped()) << label->Text();
  }
}

TEST_F(Hud, TooFewCoinsBuyNothing) {
  Enter(7);
  PlayerData::TotalCoin.Set(499);
  PopupBackBooster::Instance().Show(false);
  ASSERT_TRUE(Play(game, "wait 0.5\n press PopupBackBooster.Purchase 0\n wait 0.5"));
  // A refused purchase must leave the coins, the stock and the open popup as they were.
  EXPECT_EQ(PlayerData::TotalCoin.Get(), 499);
  EXPECT_EQ(PlayerData::RedoNumber.Get(), 0);
  EXPECT_TRUE(PopupBackBooster::IsOpen());
}

TEST_F(Hud, TheShardExplainerClosesInALevel) {
  Enter(2);
  PopupTutShard::Instance().Show();
  game.Wait(0.5);
  EXPECT_TRUE(CanPress("PopupTutShard.Close"));
  EXPECT_FALSE(CanPress("PopupTutShard.OpenMyBird"));
}

TEST_F(Hud, RestoringTakesOnlyARealLevelFromTheLeaderboard) {
  Enter(2);
  PlayFabManager& backend = PlayFabManager::Instance();
  PlayFabManager::isLoadDataLeaderBoard = false;
  for (CustomDataPlayFab& board : backend.customData) board.emplace_back();
  backend.myScoreWeekly = "1";

  // A word, a negative number and one far too large must each leave level 2 in place. The valid 27
  // comes last because it changes the level that the other cases rely on.
  for (const auto& [score, level] : {std::pair{"many", 2}, {"-3", 2}, {"2000000", 2}, {"27", 27}}) {
    backend.myScore = score;
    UIController::Instance().RestoreData();
    game.Wait(0.5);
    EXPECT_EQ(PlayerData::HighestLevel.Get(), level) << score;
  }
}

}  // namespace
}  // namespace roost
