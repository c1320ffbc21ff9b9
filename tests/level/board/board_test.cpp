/*
 * Drives the game board through scripted taps and checks moves, undo, hints, cages, added
 * branches, waves, wins and losses. Nearly all tests deal their own birds through Deal, so the
 * asserted positions follow from the waves in the test. Taps go in as script text through one
 * Driver, while the checks read the GameManager singleton that the script acts on. Stocks, the
 * level tag and the move limit live outside the fixture, so Deal sets them again, and a test that
 * needs other values must change them after it.
 */
#include <gmock/gmock.h>

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/tube.h"
#include "level/lose/popup_continue.h"
#include "platform/core/format.h"
#include "platform/scene/stage.h"
#include "support/play.h"

namespace roost {
namespace {

using testing::ElementsAre;

// The id that Birds() reports for a bird still hidden in HIDDEN_BIRD mode.
constexpr int kEgg = static_cast<int>(BirdType::None);
/// Levels without cages, and one with them.
constexpr int kPlainLevel = 13;
constexpr int kCagedLevel = 14;

// One deal of the board; Deal accepts several, and they are played in the order given.
struct Wave {
  int slots = 4;
  /// The bird ids of each branch, from the trunk outwards.
  std::vector<std::vector<int>> branches;
};

/// Plays on boards that the test deals itself.
class BoardTest : public testing::Test {
 protected:
  // Loads a level for its number and mode, then swaps in the test's waves before waiting for the
  // board, so the board that comes up holds these birds and not the level's own.
  void Deal(const std::vector<Wave>& waves, const char* mode = "CLASSIC",
            int number = kPlainLevel) {
    Do(Format("level {0} {1} MOVE", number, mode));
    GlobalSetting::TagLevelType = TAGLEVEL::EASY;
    Level& level = Game().level = {};
    for (const Wave& wave : waves) {
      level.branch.push_back(static_cast<int>(wave.branches.size()));
      level.branchVolume.push_back(wave.slots);
      std::vector<int>& cells = level.datas.emplace_back().Datas;
      for (std::vector<int> birds : wave.branches) {
        // Empty slots are stored as -1, so {2} on four slots becomes 2, -1, -1, -1. The padding
        // keeps the flat list regular: branch b starts at cell b * slots.
        birds.resize(wave.slots, -1);
        cells.insert(cells.end(), birds.begin(), birds.end());
      }
    }
    Game().LimitMoves = 99;
    // A known stock of 9 lets a test read the price of a booster, such as 8 left after one use.
    for (const StoredInt& stock :
         {PlayerData::HintNumber, PlayerData::BranchNumber, PlayerData::RedoNumber})
      stock.Set(9);
    Do("until board");
  }

  // A failed ASSERT_TRUE returns from Do alone; the calling test is marked as failed but runs on.
  void Do(const std::string& script) { ASSERT_TRUE(Play(driver, script)); }
  // Waits for the board before the first tap but not after the second, so the birds may still be
  // in flight when it returns.
  void Move(int from, int to) { Do(Format("until board\nbranch {0}\nbranch {1}", from, to)); }
  // Redo is the call that takes a move back. The wait keeps it clear of running movement; a test
  // of an undo in mid-flight calls Redo directly.
  void Undo() {
    driver.Until("free input", [] { return !Game().IsMoving; });
    Game().Redo();
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static Tube& Branch(int index) { return *Game().BranchesAsDealt().at(index); }
  static std::vector<int> Birds(int index) {
    std::vector<int> ids;
    for (const BirdType type : Branch(index).BirdTypes) ids.push_back(static_cast<int>(type));
    return ids;
  }

  Driver driver;
};

// The last id of a branch is the bird that moves first. Here branch 0 ends in a run of three 1s
// and branch 1 has one free slot after a 1, so the pair tests a run that fits in part.
const Wave kMixed{4, {{0, 1, 1, 1}, {2, 0, 1}, {0, 0, 2, 2}, {2}, {}}};
const Wave kOneMove{4, {{0, 0, 0}, {0}}};

TEST_F(BoardTest, TapsLiftSwitchAndMoveWhatFits) {
  Deal({kMixed});
  Do("branch 2");
  EXPECT_EQ(Game().HoldingBird, Branch(2).GetLastBird());
  Do("branch 0");
  EXPECT_EQ(Game().HoldingBird, Branch(0).GetLastBird()) << "a full branch takes the selection";

  // Branch 0 is still lifted, so the first tap moves its run. One slot is free, so one of the
  // three 1s goes over. The second tap comes while that bird is arriving and must lift nothing.
  Do("branch 1\nbranch 1");
  EXPECT_THAT(Birds(0), ElementsAre(0, 1, 1));
  EXPECT_THAT(Birds(1), ElementsAre(2, 0, 1, 1));
  EXPECT_FALSE(Game().HoldingBird) << "the receiving branch ignores taps";
  EXPECT_EQ(Game().Moved(), 1);

  Do("until board");
  for (const auto& bird : Game().Birds) EXPECT_EQ(bird->State(), StateBird::Idle);
}

TEST_F(BoardTest, UndoReturnsAWholeRunEvenInMidFlightAndRefundsNoMove) {
  Deal({kMixed});
  Move(0, 4);
  Do("branch 2");
  // Undoes at once, with the three 1s still on their way to branch 4 and branch 2 tapped in
  // between. The move stays counted, and the undo costs one of the nine.
  Game().Redo();
  Do("until board");
  EXPECT_THAT(Birds(0), ElementsAre(0, 1, 1, 1));
  EXPECT_FALSE(Game().HoldingBird);
  EXPECT_EQ(Game().Moved(), 1);
  EXPECT_EQ(PlayerData::RedoNumber.Get(), 8);
  // The id list alone would not show a bird left hanging elsewhere, so the nodes must also be
  // children of the branch again and rest in their slots.
  for (int slot = 0; slot < 4; ++slot) {
    const Node& bird = Branch(0).BirdControllers[slot]->GetNode();
    EXPECT_EQ(bird.Parent(), &Branch(0).ParentBird());
    EXPECT_LT(Distance(bird.anchoredPosition, Branch(0).SlotPosition(slot)), 0.1);
  }
}

TEST_F(BoardTest, AHintMovesOntoAnyColourForFreeAndASuperMoveGoesAlone) {
  Deal({kMixed});
  Game().Hint();
  // Branch 1 ends in a 1, so a 2 could not normally land there. The hint allows it, and the one
  // free slot takes one of the two 2s. The move is not charged, yet it counts towards opening
  // cages.
  Move(2, 1);
  EXPECT_THAT(Birds(1), ElementsAre(2, 0, 1, 2));
  EXPECT_EQ(Game().Moved(), 0);
  EXPECT_EQ(Game().UnlockCageMoved, 1);
  EXPECT_EQ(PlayerData::HintNumber.Get(), 8);

  BirdController& bird = *Branch(0).GetLastBird();
  bird.ChangeState(bird.SuperMoveState());
  // Branch 3 has three free slots, but the super bird leaves the other 1 behind.
  Move(0, 3);
  EXPECT_THAT(Birds(3), ElementsAre(2, 1));
}

TEST_F(BoardTest, ACageRefusesTapsUntilItsMovesAreMade) {
  Deal({{4, {{0, 1}, {0, 1}, {0, 1}, {}, {}}}}, "CLASSIC", kCagedLevel);
  // The deal chooses the caged branch, so the test looks for it. The loop ends only if the level
  // has a cage.
  int caged = 0;
  while (Branch(caged).MovesToUnlock() == 0) ++caged;
  const int moves = Branch(caged).MovesToUnlock();
  Do(Format("branch {0}\nexpect text opens in {1} moves", caged, moves));
  EXPECT_FALSE(Game().HoldingBird);

  Move((caged + 1) % 3, 3);
  // The first move put a bird on branch 3; it now shuttles between the two empty branches to use
  // up the rest. With three moves needed, that is 3 to 4, then 4 to 3.
  for (int move = 1; move < moves; ++move) move % 2 == 1 ? Move(3, 4) : Move(4, 3);
  Do(Format("until board\nbranch {0}", caged));
  EXPECT_EQ(Game().HoldingBird, Branch(caged).GetLastBird());
}

TEST_F(BoardTest, ABoardWhoseOnlyMoveWouldLandOnACageIsLost) {
  Deal({{3, {{0, 2}, {1, 3, 2}, {0, 3, 1}, {2, 3, 0}, {1}}}}, "CLASSIC", kCagedLevel);
  // The first branch takes the cage, whichever the deal chose.
  for (int i = 0; i < 5; ++i) {
    Branch(i).branchType = i == 0 ? BranchType::LOCK : BranchType::DEFAULT;
    Branch(i).AmountToUnlockBox = 3;
    Branch(i).UpdateLockedBox();
  }
  Do("wait 2.5");
  // Puts the 1 of branch 2 on branch 4. The one matching pair left is the 2 of branch 1 onto the 2
  // of branch 0, which is still caged with two moves to go, so the game is lost.
  Move(2, 4);
  EXPECT_EQ(Game().StateGame(), StateGame::LOSE);
  EXPECT_EQ(Branch(0).MovesToUnlock(), 2);
  Do("until button PopupContinue.KeepPlaying");
}

TEST_F(BoardTest, AnUndoThatCompletesAHiddenBranchCountsIt) {
  Deal({{2, {{0, 0}, {1, 1}, {}, {}}}}, "HIDDEN_BIRD");
  EXPECT_THAT(Birds(0), ElementsAre(kEgg, 0));
  Move(0, 2);
  EXPECT_THAT(Birds(0), ElementsAre(0));
  // Moving the outer 0 away revealed the one beneath. Putting it back makes two visible 0s on a
  // two-slot branch, which must count as filled although no ordinary move completed it.
  Undo();
  EXPECT_EQ(Game().filledTube, 1);
  Move(1, 2);
  Undo();
  EXPECT_TRUE(Game().IsWon);
}

TEST_F(BoardTest, TheGrowingBranchAlsoComesAfterAFullOneAndStopsAtTheCapacity) {
  Deal({kMixed});
  Game().AddBranch();
  for (int taps = 0; taps < 5; ++taps) Game().AddInstantBranch();
  // Five dealt branches, one from AddBranch and one grown by the taps make seven. The stock falls
  // from 9 to 4 over six calls, so one call costs nothing.
  ASSERT_EQ(Game().Branches.size(), 7);
  EXPECT_EQ(Branch(6).Slot, 4);
  EXPECT_EQ(PlayerData::BranchNumber.Get(), 4);
}

TEST_F(BoardTest, SpareBranchesTakeTheNextWavesCapacity) {
  Deal({{5, {{0, 0, 0, 0}, {0}, {}, {}, {}, {}}}, {3, {{0, 1, 0}, {1, 0, 1}}}, {6, {{0}, {0}}}});
  for (int taps = 0; taps < 4; ++taps) Game().AddInstantBranch();
  Move(1, 0);
  Do("until board");
  // The second wave lists two branches, but the empty and the added ones stay on the board and
  // must shrink to three slots as well.
  for (const auto& branch : Game().Branches) EXPECT_EQ(branch->Slot, 3);

  Do("solve\nuntil board");
  for (const auto& branch : Game().Branches) {
    EXPECT_EQ(branch->Slot, branch == Game().BoosterBranch ? 3 : 6);
    EXPECT_TRUE(branch->IsLiveBranch());
    EXPECT_EQ(branch->Anim().GetNode().anchoredPosition.x, 0) << "it has slid back in";
  }
}

TEST_F(BoardTest, ALossBetweenWavesWaitsForTheNextDeal) {
  Deal({kOneMove, kMixed});
  // Set after Deal, which allows 99. The single move both completes the first wave and uses up the
  // limit.
  Game().LimitMoves = 1;
  Move(1, 0);
  EXPECT_EQ(Game().StateGame(), StateGame::NEXT_WAVE);

  driver.Until("the loss", [] { return Game().IsLose(); });
  EXPECT_THAT(Birds(0), ElementsAre(0, 1, 1, 1));
  EXPECT_EQ(Game().StateGame(), StateGame::PAUSE);
}

TEST_F(BoardTest, ADeadEndLosesAndEachSecondAndIQPointCountsOnce) {
  Deal({{3, {{0, 1, 2}, {1, 0, 2}, {1, 2}}}});
  const int iq = PlayerData::IQ.Get();
  Game().SetIsLose(false);
  EXPECT_EQ(PlayerData::IQ.Get(), iq);

  Game().ResetTimePlayStart();
  Do("clock 100");
  // Leaves {0, 1}, {1, 0, 2} and {1, 2, 2}: the only free slot follows a 1, and no other branch
  // ends in 1.
  Move(0, 2);
  EXPECT_EQ(Game().StateGame(), StateGame::LOSE);
  EXPECT_EQ(PlayerData::IQ.Get(), iq - 10);

  Game().SetIsLose(false);
  Do("clock 20");
  Game().UpdateTimePlay();
  EXPECT_EQ(PlayerData::IQ.Get(), iq);
  // 100 seconds before the loss plus 20 after it; counting the first stretch twice would give 220.
  EXPECT_EQ(PlayerData::CountTotalTimePlay.Get(), 120);
}

TEST_F(BoardTest, SkippingTheTutorialTwiceWinsOneLevel) {
  Do("level 1");
  Game().SkipTutorial();
  Game().SkipTutorial();
  Do("wait 1");
  EXPECT_EQ(PlayerData::HighestLevel.Get(), 2);
}

TEST_F(BoardTest, AWinThatIsStillToComeEndsWithItsScreen) {
  Deal({kOneMove});
  Move(1, 0);
  // Leaves while the win is still pending, so the highest level must not rise even after a long
  // wait.
  Manager::Load("Home");
  Do("wait 8");
  EXPECT_EQ(PlayerData::HighestLevel.Get(), kPlainLevel);
}

TEST_F(BoardTest, ALossThatIsBeingAnnouncedEndsWithItsScreen) {
  Deal({{3, {{0, 1, 2}, {1, 0, 2}, {1, 2}}}});
  Move(0, 2);
  Do("wait 2.2");
  Manager::Load("Game");
  Do("wait 3");
  EXPECT_FALSE(PopupContinue::IsOpen());
}

TEST_F(BoardTest, ASlideWithNoTimeLeftStillCallsBack) {
  Deal({kMixed});
  bool isOut = false;
  Branch(4).Anim().BranchMoveOut(false, 13, [&] { isOut = true; });
  Do("wait 0.7");
  EXPECT_TRUE(isOut);
}

TEST_F(BoardTest, BirdsThatStayDozeUntilTheWaveEnds) {
  // With this off, a completed branch keeps its birds: it still holds both 0s after three seconds,
  // and tapping it lifts nothing.
  AppConfig::Instance().ChimBayDiNgay = false;
  Deal({{2, {{0}, {0}, {1}, {1}}}, kMixed});
  Move(1, 0);
  Do("wait 3\nbranch 0");
  EXPECT_THAT(Birds(0), ElementsAre(0, 0));
  EXPECT_FALSE(Game().HoldingBird);
  Undo();
  EXPECT_EQ(Game().filledTube, 0);

  Do("solve\nuntil board");
  EXPECT_THAT(Birds(0), ElementsAre(0, 1, 1, 1));
}

TEST_F(BoardTest, TheFullestBoardFitsEveryShapeOfWindow) {
  Deal({{6, std::vector(14, std::vector{0, 1, 2, 3, 4, 5})}});
  for (int extra = 0; extra < 6; ++extra) Game().AddBranch();
  for (const Vec2 canvas : {Vec2{1080, 1920}, Vec2{1080, 2400}, Vec2{1440, 1920}}) {
    Stage::SetCanvasSize(canvas);
    Do("wait 1.5");
    // The room is widened by one unit against rounding. A branch lies inside it exactly when
    // cutting it to the room changes nothing.
    const Rect room = Game().GetNode().Find("branchContainer")->WorldRect().Grown({1, 1});
    for (const auto& branch : Game().Branches) {
      const Rect rect = branch->GetNode().WorldRect();
      EXPECT_EQ(rect.Intersection(room), rect);
      for (const auto& other : Game().Branches) {
        // Shrinking one of the two by a unit lets neighbours touch without counting as an overlap.
        const Rect overlap = rect.Grown({-1, -1}).Intersection(other->GetNode().WorldRect());
        EXPECT_TRUE(other == branch || overlap.IsEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace roost
