// What a tap on a branch does, and the moves that follow from it.

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/branch_cage.h"
#include "level/branch/tube.h"
#include "level/hud/ui_controller.h"
#include "level/tutorial/tutorial_manager.h"

namespace roost {
namespace {

constexpr int kTapVibration = 3;
/// Between the birds of a run, as they lift or drop back.
constexpr float kRunStagger = 0.1;
constexpr float kDropToBounce = 0.5;
constexpr float kLandingTime = 0.1;
constexpr float kLandingToFreeInput = 0.5;

Rules::Aid AidFor(const GameManager& game) {
  // A held super bird takes precedence over an active hint. The caller must make sure that a bird
  // is held.
  if (game.HoldingBird->IsSuperMove) return Rules::Aid::SuperMove;
  return game.IsHint ? Rules::Aid::Hint : Rules::Aid::None;
}

void Stagger(const Tube::BirdList& birds, void (BirdController::*move)(float)) {
  // Lists come top first, so of three birds the top one starts at once and the others after 0.1
  // and 0.2 seconds.
  for (int i = 0; i < std::ssize(birds); ++i) (*birds[i].*move)(kRunStagger* i);
}

void TutGamePlaySecond(TutorialManager& tutorial) {
  const int level = PlayerData::HighestLevel.Get();
  // The flag is touched only on level 2, where the first call alone dismisses the hand.
  if (level == 1 || (level == 2 && !std::exchange(tutorial.step2_1, true))) tutorial.DeativeHand();
  if (level == 3) {
    tutorial.step2Done = true;
    tutorial.HideTutorial();
  }
}

}  // namespace

void Tube::OnClick() {
  GameManager& game = GameManager::Instance();
  if (game.IsWon) return;
  SoundManager::Instance().PlayVibrate(kTapVibration);
  // A caged branch answers even while birds are flying elsewhere, so this comes before the check
  // for movement.
  if (branchType == BranchType::LOCK) return RefuseCagedTap();

  // Receive blocks input, but only its target has to wait: a tap on another branch lifts the block
  // early. NotDone clears `PrevBranch` on landing, after which the target can do the same.
  if (game.PrevBranch != this) game.CanMove();
  if (game.IsMoving) return;
  if (auto* tutorial = TutorialManager::Find(); tutorial && game.IsHint) tutorial->FinishHint();
  if (!TutGamePlayFirst()) return;
  game.HoldingBird ? OnSecondClick() : OnFirstClick();
}

void Tube::RefuseCagedTap() {
  SoundManager::Instance().TouchFail();
  const int moves = MovesToUnlock();
  // The singular text also serves a count of 0, while the cage is about to open.
  Noti::Instance().ShowNoti(moves > 1 ? GameLanguage::Get("txt_unlock_after_moves", moves)
                                      : GameLanguage::Get("txt_unlock_after_move", 1));
  _cage->HighlightLockedBox();

  GameManager& game = GameManager::Instance();
  if (game.HoldingBird) ActionEvent::OnHideNotiCheckCanMove();
  game.UnHoldingBirds();
}

bool Tube::TutGamePlayFirst() {
  if (PlayerData::HighestLevel.Get() != 1 || GameManager::Instance().WaveNumber != 0) return true;
  auto* tutorial = TutorialManager::Find();
  return !tutorial || tutorial->AcceptsFirstWaveTap(*this);
}

void Tube::DetectActiveTutorial() {
  if (auto* tutorial = TutorialManager::Find()) TutGamePlaySecond(*tutorial);
}

void Tube::OnFirstClick() {
  // Birds still on their way here cannot be lifted, so the branch shakes as if it were empty.
  if (isBranchEmty() || !_canChoose) {
    SoundManager::Instance().PlaySfxNoRewind("Press to empty branch");
    return RunAnimBranch(BranchAnimController::kShake, 0);
  }
  GameManager::Instance().FirstBranch = this;
  CheckDone() ? BirdDone() : Select();
}

void Tube::OnSecondClick() {
  GameManager& game = GameManager::Instance();
  Tube& from = *game.HoldingBird->CurrentBranch;
  ActionEvent::OnHideNotiCheckCanMove();

  if (CheckDone()) {
    game.UnHoldingBirds();
    game.FirstBranch = this;
    return BirdDone();
  }
  game.SecondBranch = this;
  if (&from == this) return game.UnHoldingBirds();

  // When no bird may move, the tap counts as a new choice: the held run is put down and this
  // branch's own is lifted. A branch that is still receiving ignores it.
  if (const int count = Rules::BirdsToMove(from.BirdTypes, View(), AidFor(game)); count > 0) {
    Receive(from, count);
  } else if (game.PrevBranch != this && _canChoose) {
    game.UnHoldingBirds();
    Select();
  }
}

void Tube::Select() {
  GameManager& game = GameManager::Instance();
  game.FirstBranch = this;
  game.HoldingBird = GetLastBird();
  BirdCountUp();
  ActionEvent::OnShowNotiCheckCanMove();
}

void Tube::BirdCountUp() {
  Stagger(TopRun(), &BirdController::MoveUp);
  Bounce(Rules::TopRun(BirdTypes), 0);
}

void Tube::BirdCountDown(int leaving, bool lacksRoom) {
  BirdList staying = TopRun();
  const int lifted = static_cast<int>(staying.size());
  // When the whole run leaves, nothing drops back. With 3 lifted and 2 leaving, one bird drops,
  // and the branch bounces for 3, or for 2 if `lacksRoom`.
  if (leaving >= lifted) return;
  staying.erase(staying.begin(), staying.begin() + leaving);
  Stagger(staying, &BirdController::MoveDown);
  Bounce(lacksRoom ? leaving : lifted, kDropToBounce);
}

void Tube::Receive(Tube& from, int count) {
  GameManager& game = GameManager::Instance();
  SoundManager::Instance().PlaySfxNoRewind("Bird Fly");
  // The previous move's NotDone would otherwise clear `PrevBranch` and free the input in the
  // middle of this flight.
  _afterMove.Stop();
  _canChoose = false;
  game.CantMove();
  game.PrevBranch = this;
  // The count is raised before the event, so that cages are updated with this move included.
  ++game.UnlockCageMoved;
  ActionEvent::OnUpdateLockedTubeStatus();

  // This has to come before Pop, because it works on the top run while the leaving birds are still
  // in it. The rest lack room when the move fills this branch, as with 2 seated, 2 coming and a
  // `Slot` of 4.
  from.BirdCountDown(count, BirdCount() + count == Slot);
  const BirdList birds = from.Pop(count);
  from.RevealTop();
  // Taken before the loop, since each Push raises BirdCount. With 2 seated, the arrivals take
  // indices 2, 3 and so on.
  const int seated = BirdCount();
  for (int i = 0; i < count; ++i) {
    birds[i]->MoveOut(*this, seated, i);
    Push(*birds[i]);
    game.AddPrevMove(from, *this);
  }
  // MoveOut must have run for the duration to be known, and both Complete and NotDone wait on
  // `timeMove`, so it is set between them.
  timeMove = birds.front()->Duration + kLandingTime;
  Bounce(count, timeMove);
  game.HoldingBird = nullptr;

  ActionEvent::OnUpdateQuest("MoveBird", 1);
  ActionEvent::OnUpdateAchiviementFastAndFurious();
  ActionEvent::OnUpdateAchiviement("Migratory Birds", 1);
  ActionEvent::OnUpdateAchiviementWithMoveBird(birds.front()->BirdData.Name, 1);
  if (auto* ui = UIController::Find()) ui->OnPauseSussgestBooster();

  if (CheckDone()) Complete();
  _afterMove = Run(NotDone());
  // A move made by a hint uses up the hint and is not added to the player's moves.
  game.IsHint ? game.SpendHint() : game.SetMoved(game.Moved() + 1);
}

void Tube::RevealTop() {
  if (isBranchEmty()) return;
  GetLastBird()->EndState();
  // An egg is listed as `None`, so the real type is copied in for the rules to see its colour.
  BirdTypes.back() = GetLastBird()->BirdData.Type;
}

Steps Tube::NotDone() {
  GameManager& game = GameManager::Instance();
  ActionEvent::OnCheckLose();
  co_await Seconds(timeMove);
  // Landing makes the branch selectable again; the general block on input lasts half a second more
  // unless a tap lifts it sooner.
  _canChoose = true;
  game.PrevBranch = nullptr;
  co_await Seconds(kLandingToFreeInput);
  game.CanMove();
}

float Tube::TakeBack(Tube& from, int count) {
  // Pop may return fewer birds than asked, and none at all ends the undo with no time taken.
  const BirdList birds = from.Pop(count);
  if (birds.empty()) return 0;
  const int seated = BirdCount();
  for (int i = 0; i < std::ssize(birds); ++i) {
    birds[i]->MoveBack(*this, seated, i, Owned([this, count] { Bounce(count, kDropToBounce); }));
    Push(*birds[i]);
  }

  // Eggs that hatched since the move may have left the branch one run short of a set.
  const float flight = birds.back()->Duration;
  if (CheckDone()) {
    // The last bird sets off latest, so the celebration waits for its delay, its flight and the
    // landing.
    timeMove = birds.back()->MoveBackDelay(count - 1) + flight + kLandingTime;
    Complete();
  }
  return flight;
}

}  // namespace roost
