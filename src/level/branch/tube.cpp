/*
 * Holds one branch's stack of birds and the state that decides whether a tap on it counts. Types
 * and controllers are parallel lists that grow and shrink together in Push and Pop, and View hands
 * the rules a summary of them. The moves left on a cage are worked out from the game's shared
 * count, not stored here. Init has to run before any bird departs, because it sets the nodes that
 * BirdFly uses.
 */
#include "level/branch/tube.h"

#include "framework/action_event.h"
#include "level/bird/bird_controller.h"
#include "level/board/game_manager.h"
#include "level/branch/branch_anim_controller.h"
#include "level/branch/branch_cage.h"
#include "level/branch/noti_check_move_controller.h"
#include "level/hud/ui_manager.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kSettleDelay = 0.1;
constexpr float kSettleSpeed = 0.5;
/// A new cage waits for its birds to arrive; later changes only for the move to land.
constexpr float kFirstCageDelay = 2;
constexpr float kCageDelay = 0.5;

}  // namespace

ROOST_COMPONENT(Tube);

void Tube::Bind(Binder& bind) {
  bind.Field("branchButton", _branchButton);
  bind.Field("limb", _branchAnimController);
  bind.Field("cage", _cage);
  bind.Field("parentBird", _parentBird);
  bind.Field("slotVolume", _slotVolume);
  bind.Field("textSlotVolume", _textSlotVolume);
  bind.Field("doneVfx", _doneVfx);
  bind.Field("marker", _notiCheckMoveObj);
  bind.Field("markerPos", _notiCheckPos);
  bind.Handler("OnClick", &Tube::OnClick);
}

void Tube::OnCreate() {
  ActionEvent::OnWinGamePlay.Subscribe(this, [this] {
    // Branches that are switched off have nothing to clear from the screen.
    if (IsActive()) Run(LeaveAfterWin());
  });
  ActionEvent::OnHideNotiCheckCanMove.Subscribe(this, &Tube::HideNotiCheck);
}

void Tube::OnFirstActive() {
  // With no birds on their way there is no arrival to wait for; other branches go live in
  // ActiveFirstTime.
  if (isBranchEmty()) SetLive(true);
}

void Tube::Init(Node& endParent, Node& flyTo, int slot, BranchType type) {
  // What remains of the last wave's completion would slide the branch out from under this one.
  _completion.Stop();
  _endParent = endParent;
  TargetFinishMove = flyTo;
  Slot = slot;
  branchType = type;
  _branchAnimController->Reset();
  _slotVolume->SetActive(false);
  if (type == BranchType::BOOSTER) RefreshExtraBranch();
}

void Tube::ActiveFirstTime() {
  RunAnimBranch(BranchAnimController::kSettle, kSettleDelay, kSettleSpeed);
  SetLive(true);
}

BirdController* Tube::GetLastBird() const {
  return isBranchEmty() ? nullptr : BirdControllers.back().Get();
}

Tube::BirdList Tube::TopRun() const {
  // The stack's top is at the back, so reading in reverse puts the top bird first.
  return {BirdControllers.rbegin(), BirdControllers.rbegin() + Rules::TopRun(BirdTypes)};
}

bool Tube::CheckDone() const {
  return Rules::IsComplete(BirdTypes, GameManager::Instance().BranchMaxSlot());
}

bool Tube::IsLiveBranch() const { return _branchButton->interactable; }

void Tube::SetLive(bool live) { _branchButton->interactable = live; }

bool Tube::IsSettled() const {
  // The count can reach 0 while UpdateLockedBox is still pausing. Until its callback changes the
  // type, OnClick goes on refusing taps, so the branch is not settled yet.
  const bool isCageOpening = branchType == BranchType::LOCK && MovesToUnlock() == 0;
  return _canChoose && !isCageOpening && !_branchAnimController->IsSliding() &&
         std::ranges::none_of(BirdControllers, [](const auto& bird) { return bird->IsFlying(); });
}

Rules::Branch Tube::View() const {
  return {.birds = BirdTypes,
          .slots = Slot,
          .live = IsLiveBranch(),
          .caged = MovesToUnlock() > 0,
          .superMoveOnTop = !isBranchEmty() && GetLastBird()->IsSuperMove};
}

void Tube::Push(BirdController& bird) {
  BirdTypes.push_back(bird.BirdData.Type);
  BirdControllers.emplace_back(bird);
}

Tube::BirdList Tube::Pop(int count) {
  BirdList taken;
  // Stops at an empty stack, so asking for more birds than there are is allowed.
  for (; count > 0 && !isBranchEmty(); --count) {
    taken.push_back(BirdControllers.back());
    BirdControllers.pop_back();
    BirdTypes.pop_back();
  }
  return taken;
}

Vec2 Tube::SlotPosition(int index) const {
  const int slots = std::max(1, GameManager::Instance().BranchMaxSlot());
  // The perch is divided by the full capacity, not by `Slot`, so a shortened branch keeps the same
  // spacing. With a width of 600 and 4 slots, index 0 stands at 75 and index 3 at 525.
  return {_parentBird->Size().x * (index + 0.5F) / slots, 0};
}

void Tube::RunAnimBranch(int index, float delay, float timeScale) {
  if (delay <= 0) return _branchAnimController->AnimationOnClick(index, timeScale);
  After(delay, [=, this] { _branchAnimController->AnimationOnClick(index, timeScale); });
}

void Tube::Bounce(int birds, float delay) {
  // Five birds or more still play clip 4, because the indices above it are other clips.
  RunAnimBranch(std::min(birds, BranchAnimController::kHeaviestBounce), delay);
}

int Tube::MovesToUnlock() const {
  if (branchType != BranchType::LOCK) return 0;
  // With a cage that opens at 5 and 3 moves made, 2 are left; later moves keep it at 0.
  return std::max(0, AmountToUnlockBox - GameManager::Instance().UnlockCageMoved);
}

void Tube::UpdateLockedBox() {
  _cage->SetMirrored(!IsOnLeftSide);
  // The pause is chosen now, but the callback reads the count when it fires, so it shows moves
  // made in the meantime.
  After(GameManager::Instance().UnlockCageMoved == 0 ? kFirstCageDelay : kCageDelay, [this] {
    _cage->SetMovesLeft(MovesToUnlock());
    if (MovesToUnlock() > 0) return _cage->ShowLockedBox();
    _cage->HideLockedBox();
    if (branchType == BranchType::LOCK) branchType = BranchType::DEFAULT;
  });
}

void Tube::AddMoreSlot() {
  ++Slot;
  RefreshExtraBranch();
}

void Tube::RefreshExtraBranch() {
  if (auto* ui = UIManager::Find())
    ui->HandleTextButtonAddBranch(GameManager::Instance().BoosterBranch.Get());
  HandleSlotVolume();
}

void Tube::HandleSlotVolume() {
  _textSlotVolume->SetText(Format("{0}/{1}", Slot, GameManager::Instance().BranchMaxSlot()));
  _textSlotVolume->GetNode().scale.x = IsOnLeftSide ? 1 : -1;
  _slotVolume->SetActive(Slot > 0);
}

void Tube::InitNotiCheck(bool value, bool isFull) {
  // Only one marker is remembered, so the old one must go back to the pool before it is replaced.
  HideNotiCheck();
  _notiCheckMoveController = Pool::Spawn<NotiCheckMoveController>(_notiCheckMoveObj, GetNode());
  _notiCheckMoveController->SetPos(_notiCheckPos, !IsOnLeftSide);
  _notiCheckMoveController->DisplayIconCheck(value, isFull);
}

void Tube::HideNotiCheck() {
  // The field is emptied as the marker is hidden, so a second call cannot despawn it twice.
  if (_notiCheckMoveController) std::exchange(_notiCheckMoveController, nullptr)->Hide();
}

}  // namespace roost
