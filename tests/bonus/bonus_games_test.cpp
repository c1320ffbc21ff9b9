/*
 * Plays the three bonus games, card pairs, tile connecting and bird trios, through scripted taps
 * and checks their rules, their layout and their pay. Arrive brings a prepared player to the home
 * screen, Enter opens a game from its intro popup, a helper for each game plays it to its end, and
 * CollectAtHome follows the coins to the balance. The helpers read the live board to choose their
 * taps, so they work with whatever deal comes up. The last tests leave, quit or kill the game
 * around the win and expect the coins to be paid exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "bonus/bird_triple_match_controller.h"
#include "bonus/bonus_combo_controller.h"
#include "bonus/branch_and_bound.h"
#include "bonus/connect_node.h"
#include "bonus/item_card.h"
#include "bonus/pairs_of_card_manager.h"
#include "bonus/popup_complete_bonus.h"
#include "bonus/slot_controller.h"
#include "bonus/slots_manager.h"
#include "bonus/tile.h"
#include "bonus/tile_manager.h"
#include "bonus/triple_matchmanager.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "drive/bonus_probe.h"
#include "framework/popups/popup_manager.h"
#include "platform/core/format.h"
#include "platform/engine.h"
#include "platform/scene/draw_order.h"
#include "platform/scene/stage.h"
#include "platform/storage/prefs.h"
#include "support/kill_points.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

/// A player past the tutorials, at a home screen with nothing open; the games' own tutorials are
/// seen unless `freshTutorials`.
testing::AssertionResult Arrive(Driver& game, bool freshTutorials = false) {
  // The save is filled in before the first frame, so that the home screen already finds the
  // lessons done and the level at 8.
  Prefs::SetString(Const::KEY_SAVE_TUTORIAL,
                   R"({"isBuilding2":true,"isBuilding3":true,"isBuilding4":true})");
  PlayerData::IsTutorialTaskShown.Set(true);
  PlayerData::HighestLevel.Set(8);
  const testing::AssertionResult arrived = Play(game, "until screen Home\n wait 3");
  // Popups that opened by themselves on arrival would cover the taps that follow.
  PopupManager::Instance().DiscardAll();
  if (!freshTutorials) {
    DataManager::SetTutPairsOfCard();
    DataManager::SetTutBirdConnect();
    DataManager::SetTutTripleMatch();
  }
  // A failed arrival is handed back as it is, so the caller sees the first failure. The extra
  // second lets the home screen settle after the popups are dropped.
  return arrived ? Play(game, "wait 1") : arrived;
}

// `intro` serves both as the popup to open and as the owner of the play button: "PopupPairsOfCard"
// gives "press PopupPairsOfCard.OnClickPlay".
testing::AssertionResult Enter(Driver& game, const std::string& intro) {
  return Play(game,
              Format("open {0}\n press {0}.OnClickPlay\n until screen BonusMode\n wait 1", intro));
}

/// Waits for the banner, and then for the pay-out popup, and takes the player home with the coins.
/// Returns the coins that the banner announced.
int CollectAtHome(Driver& game) {
  EXPECT_TRUE(Play(game, "until popup PopupCompleteBonus"));
  // Without a banner the total is -1, so the checks below fail with a message instead of the test
  // reading through a null pointer.
  const int total = PopupCompleteBonus::Find() ? PopupCompleteBonus::Find()->TotalCoin : -1;
  // Read while the banner is still up. Coins credited before this point would not be counted, and
  // the check at the end would miss them.
  const int before = PlayerData::TotalCoin.Get();
  EXPECT_TRUE(Play(
      game, Format("until button PopupWinBonusMode.OnlickContinue\n wait 1\n expect text X{0}\n"
                   " press PopupWinBonusMode.OnlickContinue\n until screen Home\n wait 6",
                   total)));
  EXPECT_EQ(PlayerData::TotalCoin.Get(), before + total) << "paid once, at home";
  return total;
}

// Gives positions in Cards(), the numbers that the `card` command takes. A card that is turned up
// but not yet matched is still included.
std::vector<int> FacedownOf(const PairsOfCardManager& cards, int pair) {
  std::vector<int> found;
  const std::vector<itemCard*> all = cards.Cards();
  for (int i = 0; i < std::ssize(all); ++i) {
    if (all[i]->Index == pair && !all[i]->IsFound()) found.push_back(i);
  }
  return found;
}

/// Turns up each pair in turn, quickly enough to keep the top combo.
void MatchEveryPair(Driver& game) {
  // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // as well.
  PairsOfCardManager* cards = PairsOfCardManager::Find();
  ASSERT_TRUE(cards);
  for (int pair = 0; pair < cards->Pairs(); ++pair) {
    const std::vector<int> two = FacedownOf(*cards, pair);
    // Counts on both cards of the pair being unmatched, so it is meant for a board on which no
    // pair has been found yet.
    ASSERT_TRUE(Play(game, Format("card {0}\n wait 0.1\n card {1}\n wait 0.7", two[0], two[1])));
  }
}

TEST(BonusScreen, AdvancesTheRotationSpendsTheChanceAndTeachesEachGameOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game, true));
  // From 3 the rotation wraps round to 1 on the first entry and goes on to 2 on the second,
  // although both entries open the same game.
  PlayerData::IndexModeGame.Set(3);
  PlayerData::IsLevelBonus.Set(true);
  ASSERT_TRUE(Enter(game, "PopupTripleMath"));
  EXPECT_EQ(PlayerData::IndexModeGame.Get(), 1);
  EXPECT_FALSE(PlayerData::IsLevelBonus.Get());
  EXPECT_TRUE(
      Play(game, "until popup PopupTripleMathTut\n press PopupTripleMathTut.Close\n wait 1"));
  // The tile game shows its progress as "0/18", so a text with "0/" here would mean that its
  // counter is showing in the wrong game.
  EXPECT_FALSE(game.Execute("state")["texts"].ToString().find("0/") != std::string::npos)
      << "no tile counter";

  // Leaving forfeits the game; the next entry has no tutorial, and a game picked directly still
  // turns the rotation.
  ASSERT_TRUE(Play(game, "press BonusModeController.GoHome\n until screen Home\n wait 1"));
  PopupManager::Instance().DiscardAll();
  ASSERT_TRUE(Enter(game, "PopupTripleMath"));
  ASSERT_TRUE(Play(game, "wait 1"));
  // With a second gone by and no popup open, the tutorial seen on the first entry has not come
  // back.
  EXPECT_TRUE(PopupManager::Instance().Stack().empty());
  EXPECT_EQ(PlayerData::IndexModeGame.Get(), 2);
}

TEST(BonusScreen, AWinThatFillsTheChestLightsTheButtonThatOpensTheNextGame) {
  Driver game;
  ASSERT_TRUE(Play(game, R"(
    pref highest_level 25
    pref KEY_TUTORIAL_TASK 1
    pref Procees_gift_Current_Value 1
    pref level_bonus 2
    until screen Home)"));
  // Looks for the button's name in the list of buttons that can be pressed. It must be missing now
  // and again after the chance is spent, or finding it in between would prove nothing.
  EXPECT_FALSE(game.Execute("state")["buttons"].ToString().find("OnClickLevelBonus") !=
               std::string::npos);
  // The chest has to be opened from the win popup: that is what turns `is_level_bonus` to 1, and
  // the script checks it before going home.
  ASSERT_TRUE(Play(game, R"(
    level 25
    until button PopupLevelTarget.Close
    press PopupLevelTarget.Close
    solve
    solve
    until button PopupWin.OnClickChest
    press PopupWin.OnClickChest
    until button PopupWin.OnClickHome
    expect pref is_level_bonus 1
    press PopupWin.OnClickHome
    until screen Home
    wait 6)"));
  PopupManager::Instance().DiscardAll();
  ASSERT_TRUE(
      Play(game, "wait 1\n press HomeManager.OnClickLevelBonus\n until popup PopupBirdConnect"));
  // Entering the game, not finishing it, spends the chance: `is_level_bonus` drops to 0 and
  // `level_bonus` goes from 2 to 3 while the tutorial is still to come.
  ASSERT_TRUE(Play(game,
                   "press PopupBirdConnect.OnClickPlay\n until screen BonusMode\n"
                   " expect pref is_level_bonus 0\n expect pref level_bonus 3\n"
                   " until popup PopupBirdConnectTut\n press PopupBirdConnectTut.Close\n wait 1"));
  ASSERT_TRUE(Play(game, "press BonusModeController.GoHome\n until screen Home\n wait 1"));
  EXPECT_FALSE(game.Execute("state")["buttons"].ToString().find("OnClickLevelBonus") !=
               std::string::npos);
}

TEST(PairsOfCards, IsPlayedToItsEndByTapsAndPaysOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupPairsOfCard"));
  PairsOfCardManager* cards = PairsOfCardManager::Find();
  ASSERT_TRUE(cards);
  // Sixteen cards make eight pairs, and the loop below checks that each picture lies there exactly
  // twice.
  ASSERT_EQ(cards->Cards().size(), 16U);
  for (int pair = 0; pair < cards->Pairs(); ++pair) EXPECT_EQ(FacedownOf(*cards, pair).size(), 2U);

  // Two different faces turn back and count nothing; a third tap meanwhile is ignored.
  const int first = FacedownOf(*cards, 0)[0];
  const int other = FacedownOf(*cards, 1)[0];
  const int third = FacedownOf(*cards, 2)[0];
  // The third tap comes a tenth of a second after the second, while the two wrong cards are still
  // up. The last wait is long enough for them to turn back.
  ASSERT_TRUE(Play(game, Format("card {0}\n wait 0.1\n card {1}\n wait 0.1\n card {2}\n wait 1.5",
                                first, other, third)));
  Json state = game.Execute("state");
  // All the cards must be hidden, which also shows that the third tap turned nothing up.
  for (const Json& card : state["bonus"]["cards"].Items()) {
    EXPECT_EQ(card["face"].AsString(), "hidden");
  }
  EXPECT_TRUE(Play(game, "expect text Combo"));

  ASSERT_NO_FATAL_FAILURE(MatchEveryPair(game));
  state = game.Execute("state");
  for (const Json& card : state["bonus"]["cards"].Items()) EXPECT_TRUE(card["matched"].AsBool());
  // Eight quick pairs: 40 coins at the top combo, times five.
  EXPECT_EQ(CollectAtHome(game), 200);
}

/// Joins pairs that a path links until the board is empty, waiting out its shuffles.
void JoinEveryPair(Driver& game) {
  // Searches the live board for a pair that can be joined, taps it, and starts the search afresh,
  // since each join or shuffle changes which paths are open.
  TileManager* board = TileManager::Find();
  ASSERT_TRUE(board);
  const auto& tiles = board->Tiles();
  // A round either joins a pair or waits half a second. The cap of 400 ends the loop on a board
  // that never clears, and the checks that follow the helper then fail.
  for (int guard = 0; board->Matched() < board->Pairs() && guard < 400; ++guard) {
    std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> pair;
    // The grid is 8 by 8 with its outer ring empty, so the tiles fill the 6 by 6 inside: 36 tiles,
    // or 18 pairs. Testing `pair` in all four loops stops the whole search at the first find.
    for (int r = 0; r < 8 && !pair; ++r) {
      for (int c = 0; c < 8 && !pair; ++c) {
        Tile& a = *tiles[r][c];
        // Passes over cells that are empty or in the middle of an animation, as a tap there could
        // not be relied on.
        if (!a.node || !a.node->occupied || a.isPlayAnim) continue;
        for (int r2 = 0; r2 < 8 && !pair; ++r2) {
          for (int c2 = 0; c2 < 8 && !pair; ++c2) {
            Tile& b = *tiles[r2][c2];
            if (&a == &b || !b.node || !b.node->occupied || b.isPlayAnim || a.Id != b.Id) continue;
            // Having the same picture is not enough: an empty result means that no path links the
            // two tiles.
            if (!BranchAndBound::Search(*a.node, *b.node).empty()) pair = {{r, c}, {r2, c2}};
          }
        }
      }
    }
    if (!pair) {
      // None can be joined for the moment: the board shuffles itself.
      ASSERT_TRUE(Play(game, "wait 0.5"));
      // The board is searched again from the start, as a shuffle may have moved every tile.
      continue;
    }
    // Each tile is tapped by row and then column, with a pause after the pair so that the next
    // search sees the board as the join left it.
    ASSERT_TRUE(
        Play(game, Format("tile {0} {1}\n wait 0.3\n tile {2} {3}\n wait 0.1", pair->first.first,
                          pair->first.second, pair->second.first, pair->second.second)));
  }
}

TEST(TileConnect, IsPlayedToItsEndByTapsAndPaysOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupBirdConnect"));
  TileManager* board = TileManager::Find();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->Pairs(), 18);
  ASSERT_TRUE(Play(game, "expect text 0/18"));

  // A wrong pair first: two different pictures.
  const auto& tiles = board->Tiles();
  ASSERT_TRUE(Play(game, "tile 1 1\n wait 0.4"));
  // Walks right along the first row of tiles to one with another picture. If the tile at column 2
  // matches the one at column 1, column 3 is tried next.
  int wrong = 2;
  while (tiles[1][wrong]->Id == tiles[1][1]->Id) ++wrong;
  // The count must still be 0 after the mismatch, so a wrong pair neither scores nor blocks the
  // play that follows.
  ASSERT_TRUE(Play(game, Format("tile 1 {0}\n wait 0.6\n expect text 0/18", wrong)));

  ASSERT_NO_FATAL_FAILURE(JoinEveryPair(game));
  ASSERT_TRUE(Play(game, "expect text 18/18"));
  EXPECT_GT(CollectAtHome(game), 0);
}

TEST(TileConnect, EveryTileTakesAFingerAndEveryLineStaysOnEveryShapeOfScreen) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupBirdConnect"));
  ASSERT_TRUE(TileManager::Find());
  // The shapes are 3:4, 9:16 and 9:20, from a tablet's to a tall phone's. The game stays open
  // while the canvas changes, so the board has to lay itself out anew.
  for (const Vec2 canvas : {Vec2{1440, 1920}, Vec2{1080, 1920}, Vec2{1080, 2400}}) {
    Stage::SetCanvasSize(canvas);
    ASSERT_TRUE(Play(game, "wait 0.2"));
    const Rect screen{{0, 0}, canvas};
    for (const auto& row : TileManager::Find()->Tiles()) {
      for (const Ref<Tile>& tile : row) {
        const Rect cell = tile->GetNode().WorldRect();
        // A line through the empty ring runs along the middle of its cells.
        EXPECT_TRUE(screen.Contains(cell.Center())) << tile->GetNode().name << " at " << canvas.x;
        // An empty cell just has to keep its centre on the screen, because lines pass there. Size
        // and full visibility matter for cells that can be tapped.
        if (tile->IsOff()) continue;
        EXPECT_GE(cell.Width(), 144) << tile->GetNode().name;
        EXPECT_GE(cell.Height(), 144) << tile->GetNode().name;
        // The intersection equals the cell only when no part of the cell lies outside the screen.
        EXPECT_TRUE(screen.Intersection(cell) == cell)
            << tile->GetNode().name << " at " << canvas.x;
      }
    }
  }
}

/// Picks one waiting bird of `kind`; false when none waits.
bool PickKind(Driver& game, int kind) {
  // The list is fetched anew for each pick, because the `pick` command takes a position in it and
  // the positions shift as birds leave.
  const std::vector<BirdTripleMatchController*> birds = PickableBirds(*TripleMatchmanager::Find());
  for (int i = 0; i < std::ssize(birds); ++i) {
    if (static_cast<int>(birds[i]->Kind()) == kind) {
      return static_cast<bool>(Play(game, Format("pick {0}\n wait 0.05", i)));
    }
  }
  return false;
}

// Kinds with no pickable bird have no entry, so an empty map means that nothing can be picked at
// the moment.
std::map<int, int> WaitingKinds() {
  std::map<int, int> kinds;
  for (const BirdTripleMatchController* bird : PickableBirds(*TripleMatchmanager::Find())) {
    ++kinds[static_cast<int>(bird->Kind())];
  }
  return kinds;
}

/// Picks birds three of a kind at a time until none is left.
void PickEveryTrio(Driver& game) {
  TripleMatchmanager* trios = TripleMatchmanager::Find();
  ASSERT_TRUE(trios);
  // Birds still in play are counted here, not just those that can be picked, so the loop goes on
  // while some are on their way. The cap of 400 keeps a stuck game from running for ever.
  for (int guard = 0; !trios->Birds().empty() && guard < 400; ++guard) {
    const std::map<int, int> waiting = WaitingKinds();
    // Also keeps the search for the largest count below from being run on an empty map.
    if (waiting.empty()) {
      ASSERT_TRUE(Play(game, "wait 0.3"));
      continue;
    }
    // Finish what the row holds first, else the kind with the most birds waiting.
    const SlotsManager& row = trios->GetSlotsManager();
    auto most = std::ranges::max_element(
        waiting, [](const auto& a, const auto& b) { return a.second < b.second; });
    int kind = most->first;
    // The row has seven places, so starting new kinds while others are unfinished could fill it.
    // If it holds one bird whose kind is still waiting, that kind is chosen over a more numerous
    // one.
    for (const Ref<SlotController>& slot : row.Slots()) {
      if (slot->Bird() && !slot->IsDone() &&
          waiting.contains(static_cast<int>(slot->Bird()->Kind()))) {
        kind = static_cast<int>(slot->Bird()->Kind());
        break;
      }
    }
    // Three tries are made even if the row already holds one or two of the kind. With one in the
    // row and four waiting, the third pick starts the next trio, which the following round then
    // finishes.
    for (int i = 0; i < 3; ++i) {
      // When no bird of the kind can be picked yet, the try is used up on a short wait.
      if (!PickKind(game, kind)) ASSERT_TRUE(Play(game, "wait 0.3"));
    }
    ASSERT_TRUE(Play(game, "wait 0.2"));
  }
}

TEST(BirdTrios, IsPlayedToItsEndByTapsAndPaysOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupTripleMath"));
  TripleMatchmanager* trios = TripleMatchmanager::Find();
  ASSERT_TRUE(trios);
  ASSERT_TRUE(Play(game, "wait 2"));
  // The game deals 27 birds, or nine trios. Below, each kind has to come in a multiple of three,
  // as a bird left over could never leave the row.
  ASSERT_EQ(trios->Birds().size(), 27U);
  std::map<int, int> each;
  for (const auto& bird : trios->Birds()) ++each[static_cast<int>(bird->Kind())];
  for (const auto& [kind, count] : each) EXPECT_EQ(count % 3, 0) << "kind " << kind;

  ASSERT_NO_FATAL_FAILURE(PickEveryTrio(game));
  EXPECT_TRUE(trios->Birds().empty());
  EXPECT_GT(CollectAtHome(game), 0);
}

TEST(BirdTrios, GivesEveryWaitingBirdATouchTargetOfItsOwnOnTheScreen) {
  // The kit's touch size; a little less in each direction, so that only the edges are shared.
  constexpr float kReach = 144 / 2.0F - 1;
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupTripleMath"));
  // The birds need time to reach their places, since their positions are measured and all 27 must
  // be pickable.
  ASSERT_TRUE(Play(game, "wait 2"));
  const DrawOrder order;
  const Rect screen{{}, Stage::CanvasSize()};
  const std::vector<BirdTripleMatchController*> birds = PickableBirds(*TripleMatchmanager::Find());
  ASSERT_EQ(birds.size(), 27U);
  for (BirdTripleMatchController* bird : birds) {
    const Node* collider = bird->GetNode().Find("collider");
    ASSERT_TRUE(collider);
    const Vec2 centre = collider->WorldRect().Center();
    // Tries the centre and four corners 71 units away in each direction, which stand for a target
    // of 142 by 142 around the bird.
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-kReach, -kReach}, Vec2{kReach, -kReach},
                              Vec2{-kReach, kReach}, Vec2{kReach, kReach}}) {
      const Vec2 point = centre + offset;
      EXPECT_TRUE(screen.Contains(point)) << point.x << " " << point.y;
      const PlacedSurface* hit = order.HitAt(point);
      // The topmost surface at the point must belong to this very bird. A neighbour whose target
      // overlaps would take the tap and fail the check.
      EXPECT_TRUE(hit && hit->surface->GetNode().IsWithin(bird->GetNode()))
          << "a tap at " << point.x << " " << point.y << " misses its bird";
    }
  }
}

TEST(BirdTrios, AFullRowSendsBackTheBirdsPickedAfterTheFourthAndPlayGoesOn) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupTripleMath"));
  ASSERT_TRUE(Play(game, "wait 2"));
  // Two of each of three kinds and one more: seven birds and no triple.
  const std::map<int, int> waiting = WaitingKinds();
  // The map holds each kind once, so the entries of this list differ, and four of them are needed
  // for the picks below.
  std::vector<int> kinds;
  for (const auto& [kind, count] : waiting) kinds.push_back(kind);
  ASSERT_GE(kinds.size(), 4U);
  // The order matters: the first four picks, two each of the first two kinds, are the ones that
  // stay when the row is relieved.
  for (int kind : {kinds[0], kinds[0], kinds[1], kinds[1], kinds[2], kinds[2], kinds[3]}) {
    ASSERT_TRUE(PickKind(game, kind));
  }
  SlotsManager& row = TripleMatchmanager::Find()->GetSlotsManager();
  EXPECT_TRUE(row.CheckLose());
  EXPECT_EQ(TripleMatchmanager::Find()->Type(), StateGame::LOSE);
  // The command itself is accepted, but the bird must not join the row, which stays at seven.
  ASSERT_TRUE(PickKind(game, kinds[3]));
  EXPECT_EQ(row.Birds().size(), 7U) << "no pick while the row is relieved";

  ASSERT_TRUE(Play(game, "wait 3"));
  EXPECT_EQ(TripleMatchmanager::Find()->Type(), StateGame::PLAYING);
  ASSERT_EQ(row.Birds().size(), 4U);
  const Json slots = game.Execute("state")["bonus"]["trios"]["slots"];
  int i = 0;
  for (const Json& slot : slots.Items()) {
    // Slots 0 to 3 hold birds and slots 4 to 6 are empty, so the birds that stay have no gaps
    // between them.
    EXPECT_EQ(slot.IsNull(), i >= 4) << "slot " << i;
    ++i;
  }
  EXPECT_EQ(i, 7);
  // The birds that went back wait on perches again: their kinds can be finished.
  EXPECT_TRUE(PickKind(game, kinds[0]));
  // The row held two birds of each of the first two kinds. The pick above makes five, the finished
  // trio leaves, and two remain.
  ASSERT_TRUE(Play(game, "wait 2.5"));
  EXPECT_EQ(row.Birds().size(), 2U) << "the three of the first kind have left";
}

// The first run wins the game, taps continue and ends at once. The second has nothing but the save
// to pay from.
TEST(BonusPayOutSlow, AQuitRightAfterContinueStillPaysAtTheNextStart) {
  const TempFolder data;
  const TempFolder notes;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Arrive(game));
    ASSERT_TRUE(Enter(game, "PopupPairsOfCard"));
    ASSERT_NO_FATAL_FAILURE(MatchEveryPair(game));
    ASSERT_TRUE(Play(game, "until button PopupWinBonusMode.OnlickContinue"));
    // Noted before the tap and kept in a file, since the second run has to compare its balance
    // with it.
    std::ofstream(notes.File("before")) << PlayerData::TotalCoin.Get();
    ASSERT_TRUE(Play(game, "press PopupWinBonusMode.OnlickContinue"));
    KillRun();
  }));
  int before = 0;
  std::ifstream(notes.File("before")) >> before;
  ASSERT_TRUE(InOwnRun([&] {
    Driver game({.data = data.Path()});
    ASSERT_TRUE(Play(game, "until screen Home\n wait 6"));
    // Eight quick pairs pay 200 coins, and the difference must be exactly that, neither nothing
    // nor twice the sum.
    EXPECT_EQ(PlayerData::TotalCoin.Get() - before, 200);
  }));
}

// The banner waits a moment after the last pair, and the way home is still there meanwhile.
TEST(BonusPayOut, AGameLeftForHomeOnceWonIsPaidOnce) {
  Driver game;
  ASSERT_TRUE(Arrive(game));
  ASSERT_TRUE(Enter(game, "PopupPairsOfCard"));
  const int before = PlayerData::TotalCoin.Get();
  ASSERT_NO_FATAL_FAILURE(MatchEveryPair(game));
  const auto* combo = Stage::Root().FindInChildren<BonusComboController>();
  // The win is already recorded here, and the check further down makes sure that the banner has
  // not opened yet, so the way home is taken in the gap between the two.
  ASSERT_TRUE(combo && combo->IsWin());
  const int total = combo->TotalCoin();
  ASSERT_GT(total, 0);
  ASSERT_FALSE(PopupCompleteBonus::IsOpen());
  // The same button forfeits an unfinished game. After the win it must lead to the pay-out
  // instead.
  ASSERT_TRUE(Play(game, "press BonusModeController.GoHome\n until screen Home\n wait 6"));
  EXPECT_EQ(PlayerData::TotalCoin.Get() - before, total);
}

// Plays each game once while copying its save, then restarts from the copies. A copy's name tells
// what it must pay: nothing before the win, the full total from the win on.
TEST(BonusPayOutSlow, AKillAtAnyFrameFromPlayToTheHomePayOutPaysTheCoinsOnce) {
  struct Game {
    const char* intro;
    std::function<void(Driver&)> play;
  };
  const Game games[] = {
      {"PopupPairsOfCard", MatchEveryPair},
      {"PopupBirdConnect", JoinEveryPair},
      {"PopupTripleMath",
       [](Driver& game) {
         // The birds first need time to settle, or there would be none to pick.
         ASSERT_TRUE(Play(game, "wait 2"));
         PickEveryTrio(game);
       }},
  };
  for (const Game& each : games) {
    SCOPED_TRACE(each.intro);
    const TempFolder data;
    const TempFolder kills;
    const TempFolder notes;
    ASSERT_TRUE(InOwnRun([&] {
      Driver game({.data = data.Path()});
      ASSERT_TRUE(Arrive(game));
      ASSERT_TRUE(Enter(game, each.intro));
      const int start = PlayerData::TotalCoin.Get();
      std::ofstream(notes.File("before")) << start;
      // Until the win a game is forfeit on a kill; from the win on its coins are owed, through
      // the banner, the advertisement and the pay-out popup.
      KillPoints points(data.Path(), kills.Path());
      int frame = 0;
      bool isWon = false;
      Engine::OnFrameStart().Subscribe([&] {
        // Once true this stays true, even at home, where the controller that reported the win is
        // no longer on the stage.
        isWon |= std::ranges::any_of(Stage::Root().FindAll<BonusComboController>(),
                                     &BonusComboController::IsWin);
        // The win is looked up before the copy is named, so the first copy taken after it already
        // bears the mark: "41" may be followed by "42-paid".
        points.Take(Format("{0}{1}", frame++, isWon ? "-paid" : ""));
      });
      ASSERT_NO_FATAL_FAILURE(each.play(game));
      ASSERT_TRUE(Play(game, "until popup PopupCompleteBonus"));
      ASSERT_TRUE(PopupCompleteBonus::Find());
      const int total = PopupCompleteBonus::Find()->TotalCoin;
      std::ofstream(notes.File("total")) << total;
      // While the banner plays, even if the win left the disk as it was.
      fs::copy(data.Path(), kills.File("banner-paid"));
      ASSERT_TRUE(Play(game, "until button PopupWinBonusMode.OnlickContinue"));
      ASSERT_TRUE(Play(game, "press PopupWinBonusMode.OnlickContinue"));
      // Right after the tap, even if it left the disk as it was.
      fs::copy(data.Path(), kills.File("tap-paid"));
      ASSERT_TRUE(Play(game, "until screen Home\n wait 6"));
      // The run that was not killed must pay the announced total too, or the restarts would be
      // held to a wrong sum.
      EXPECT_EQ(PlayerData::TotalCoin.Get() - start, total);
    }));
    int before = 0;
    int total = 0;
    std::ifstream(notes.File("before")) >> before;
    std::ifstream(notes.File("total")) >> total;
    // With a total of 0, paid and unpaid copies would look the same and the checks below would
    // prove nothing.
    ASSERT_GT(total, 0);

    int paid = 0;
    for (const fs::path& folder : fs::directory_iterator(kills.Path())) {
      // The two copies made by hand, "banner-paid" and "tap-paid", end the same way and so are
      // expected to pay as well.
      const bool isContinued = folder.filename().string().ends_with("-paid");
      paid += isContinued ? 1 : 0;
      EXPECT_TRUE(InOwnRun([&] {
        Driver game({.data = folder});
        ASSERT_TRUE(Play(game, "until screen Home\n wait 6"));
        EXPECT_EQ(PlayerData::TotalCoin.Get() - before, isContinued ? total : 0);
      })) << "killed at frame "
          << folder.filename();
    }
    // The win, the celebration, the tap and the pay-out at home.
    EXPECT_GE(paid, 3);
  }
}

}  // namespace
}  // namespace roost
