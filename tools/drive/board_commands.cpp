// The commands that enter a level and play it.

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "drive/board_probe.h"
#include "drive/driver.h"
#include "drive/probe.h"
#include "framework/global_setting.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/manager.h"
#include "home/screen/home_manager.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/tube.h"
#include "levels/solver.h"
#include "platform/core/format.h"

namespace roost {
namespace {

void UntilBoard(Driver& driver) { driver.Until("the board", IsBoardReady); }

// Taps where hit-testing would really reach the branch; one that is wholly covered is an error.
void TapBranch(Driver& driver, const Tube& branch) {
  const std::optional<Vec2> point = PointToTap(DrawOrder(), branch.GetNode());
  if (!point) throw CommandError("no tap reaches that branch at " + DescribeState().ToString());
  driver.Tap(*point);
}

// `index` counts branches in the order dealt, as `state` and the solver do. The bound is taken
// from `Branches`, so both lists must be of the same length.
void TapBranch(Driver& driver, int index) {
  const GameManager* game = GameManager::Find();
  if (!game || index < 0 || index >= std::ssize(game->Branches)) {
    throw CommandError(Format("there is no branch {0}", index));
  }
  TapBranch(driver, *game->BranchesAsDealt()[index]);
}

void LoadLevel(Driver& driver, Arguments& arguments, Json&) {
  const int level = arguments.Take<int>();
  // No main controller yet means that the game is still on its way to its first screen.
  const bool isStarting = !Manager::MainController();
  // Set ahead of loading too, so that a new player is not taken through the first level on the way.
  if (isStarting) Prefs::SetInt(PlayerData::HighestLevel.key, level);
  driver.UntilLoaded();
  // If starting up already led to a board and no mode was asked for, there is nothing to load
  // again.
  if (isStarting && GameManager::Exists() && arguments.IsEmpty()) return;

  PlayerData::HighestLevel.Set(level);
  // Whoever has come this far has met the boosters of the levels before.
  if (level > GameManager::kHintLevel) DataManager::SetUnlockRulerBreaker();
  if (level > GameManager::kUndoLevel) DataManager::SetUnlockUndo();
  // The tag is looked up with one less than the level number: 79 for level 80.
  GlobalSetting::TagLevelType = DataManager::GetLevelDifficultyTag(level - 1);
  // Runs before the arguments are taken, so that a mode given on the command line has the last
  // word. Without one, the present value stays.
  HomeManager::InitModeGame();
  GlobalSetting::ModeGame = arguments.TakeOr(GlobalSetting::ModeGame);
  GlobalSetting::LimitMode = arguments.TakeOr(GlobalSetting::LimitMode);

  const Ref<GameManager> previous = GameManager::Find();
  PopupManager::Instance().DiscardAll();
  Manager::Load("Game");
  // Waiting for `previous` to go matters: otherwise the old level's manager would pass for the new
  // one.
  driver.Until("the level", [&] { return !previous && GameManager::Exists(); });
  driver.UntilLoaded();
}

// Solves the wave once, then plays the line by taps, waiting for the board to be ready before each
// move.
void SolveWave(Driver& driver, Arguments&, Json& reply) {
  UntilBoard(driver);
  const Ref<GameManager> game = GameManager::Find();
  // Tapping a held bird's own branch puts it back, so that the solver starts with no bird in hand.
  if (game->HoldingBird) TapBranch(driver, *game->HoldingBird->CurrentBranch);

  const std::optional<MoveLine> line = Solve(BoardPosition());
  if (!line) throw CommandError("no way to win was found from " + DescribeBoard().ToString());
  for (Move move : *line) {
    UntilBoard(driver);
    // This counter serves as the sign that a move was accepted: if it is unchanged after both
    // taps, the move was refused.
    const int movesBefore = game->UnlockCageMoved;
    TapBranch(driver, move.from);
    if (!game->HoldingBird) {
      // The very first lesson allows its one move in one direction only.
      std::swap(move.from, move.to);
      TapBranch(driver, move.from);
    }
    TapBranch(driver, move.to);
    if (game->UnlockCageMoved == movesBefore) {
      throw CommandError(Format("the move from {0} to {1} was refused at {2}", move.from, move.to,
                                DescribeState().ToString()));
    }
  }
  reply.Set("moves", line->size());
}

}  // namespace

void AddBoardCommands(Commands& commands) {
  commands["level"] = LoadLevel;
  // The dispatcher tries the first word alone before it joins two, so a command named just "until"
  // would hide this one.
  commands["until board"] = [](Driver& driver, Arguments&, Json&) { UntilBoard(driver); };
  commands["branch"] = [](Driver& driver, Arguments& in, Json&) {
    TapBranch(driver, in.Take<int>());
  };
  commands["solve"] = SolveWave;
}

}  // namespace roost
