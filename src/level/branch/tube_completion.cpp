// A full branch: its celebration, and the departure of its birds.

#include "data/config/app_config.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/board/level_records.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/tube.h"
#include "level/tutorial/tutorial_manager.h"
#include "platform/core/numbers.h"
#include "platform/core/random.h"

namespace roost {
namespace {

constexpr float kTargetPanelDelay = 1;
constexpr float kSettleTime = 0.15;
constexpr int kCompletionVibration = 10;
constexpr float kPauseBeforeFlight = 0.5;
constexpr float kTakeOffTime = 1.25;
constexpr float kPauseBeforeSlide = 0.25;
constexpr float kPauseAfterWin = 0.5;
constexpr int kSlideOrders = 4;

/// How far departing birds scatter: onwards, and up or down.
constexpr Vec2 kScatter{375, 225};
constexpr float kSecondsPerUnit = 0.001;
constexpr float kShortestDeparture = 1;

}  // namespace

void Tube::Complete() {
  GameManager& game = GameManager::Instance();
  const BirdDataGamePlay& bird = GetLastBird()->BirdData;
  // The id and slot count are copied because the birds may have left the stack by the time the
  // delay ends.
  After(kTargetPanelDelay, [this, id = bird.Id, slots = Slot] {
    GameManager::Instance().CompleteTargetBird(*this, id, slots, {});
  });
  // With this setting on, the birds fly off for good, so the undo memory is cleared and taps stop
  // at once. With it off, they stay on the branch and fall asleep.
  if (AppConfig::Instance().ChimBayDiNgay) {
    game.ClearPrevMove();
    SetLive(false);
  }
  LevelRecords::CountRescue(game, bird.Name, Slot);
  ActionEvent::OnUpdateAchiviementWithBirdComplete(bird.Name, 1);
  _completion = Run(Done());
}

Steps Tube::Done() {
  GameManager& game = GameManager::Instance();
  SoundManager& sound = SoundManager::Instance();
  ++game.filledTube;
  // The filled count goes up first, so this branch is already included when the win is checked.
  game.CheckWin(timeMove + kSettleTime);
  ActionEvent::OnUpdateAchiviement("Homecoming Birds", 1);
  ActionEvent::OnUpdateQuest("Complete Sort", 1);
  if (auto* tutorial = TutorialManager::Find()) tutorial->ActiveNotiCheckCanMoveTut(false);

  // The celebration waits for the last move to land: a `timeMove` of 0.6 makes it start after 0.75
  // seconds.
  co_await Seconds(timeMove + kSettleTime);
  sound.PlayVibrate(kCompletionVibration);
  sound.PlaySfxOverride("complete2");
  // Switching the effect off first makes it start afresh if it is still on from an earlier set.
  _doneVfx->SetActive(false);
  _doneVfx->SetActive(true);

  co_await Seconds(kPauseBeforeFlight);
  if (!AppConfig::Instance().ChimBayDiNgay) {
    // An undo may have broken up the set meanwhile.
    if (game.StateGame() != StateGame::NEXT_WAVE && CheckDone()) BirdSleep();
    co_return;
  }
  BirdFly();
  co_await Seconds(kTakeOffTime);
  sound.PlaySfxOverride("Bird Fly");
  co_await Seconds(kPauseBeforeSlide);
  // The limb slides out 1.5 seconds after take-off, the sum of the two pauses above.
  _branchAnimController->BranchMoveOut(false, 0);
}

void Tube::BirdDone() {
  for (const auto& bird : BirdControllers) bird->ChangeStatusBirdIdle();
  // A whole set is never lifted, so nothing is held after this answer to a tap.
  GameManager::Instance().HoldingBird = nullptr;
  RunAnimBranch(BranchAnimController::kHeaviestBounce, 0);
}

void Tube::BirdSleep() {
  for (const auto& bird : BirdControllers) bird->BirdSleep();
  RunAnimBranch(BranchAnimController::kHeaviestBounce, kPauseBeforeFlight);
}

void Tube::BirdFly() {
  if (isBranchEmty()) return;
  // Pop empties the stack before the first bird departs, so a second call finds no birds and
  // returns early.
  for (const auto& bird : Pop(BirdCount())) {
    const Vec2 scatter{Random::Range(0.F, kScatter.x), Random::Range(-kScatter.y, kScatter.y)};
    const float way = Distance(GetNode().WorldPosition(), scatter);
    // The horizontal scatter runs from 0 to 375; negating it for the right column sends those
    // birds past the target in the opposite direction.
    bird->Fly(*_endParent, TargetFinishMove->LocalPosition() + (IsOnLeftSide ? scatter : -scatter),
              RoundHalfEven(way * kSecondsPerUnit, 2) + kShortestDeparture);
  }
  _branchAnimController->RunAnimbranchDone();
}

Steps Tube::LeaveAfterWin() {
  const GameManager& game = GameManager::Instance();
  BirdFly();
  co_await Seconds(kPauseAfterWin);
  // If the next wave has begun during the pause, the branch is needed again and must stay.
  if (game.StateGame() == StateGame::NEXT_WAVE) co_return;
  if (game.BranchOutDelayTime > 0) co_await Seconds(game.BranchOutDelayTime);
  // Done may still be waiting to slide the limb out itself, which would start a second slide over
  // this one.
  _completion.Stop();
  // A random index staggers the branches, and each switches itself off once its slide ends.
  _branchAnimController->BranchMoveOut(false, Random::Range(0, kSlideOrders),
                                       [this] { SetActive(false); });
}

}  // namespace roost
