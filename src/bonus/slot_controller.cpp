/*
 * Records which bird stands in a slot and passes it on to other slots. The `_isDone` mark of a
 * leaving bird travels with it in both kinds of move. The sending slot still refers to the bird
 * afterwards, so a caller ends a move with `Deactive`.
 */
#include "bonus/slot_controller.h"

#include "bonus/bird_triple_match_controller.h"
#include "bonus/triple_matchmanager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SlotController);

void SlotController::Bind(Binder& bind) {
  bind.Field("index", index);
  bind.Field("y", _y);
}

void SlotController::OnCreate() {
  TripleMatchmanager::ResetSlot.Subscribe(this, &SlotController::Deactive);
}

void SlotController::ActiveSlot(bool value, BirdTripleMatchController* bird) {
  _birdCurrent = bird;
  _isActive = value;
  // The bird is told its slot as well, which lets others go from the bird to the slot that holds
  // it.
  if (bird) bird->InitSlot(this);
}

void SlotController::Deactive() {
  _birdCurrent = nullptr;
  _isActive = false;
  _isDone = false;
}

// With the default `_y` of 40, a slot at height 100 gives 60.
Vec2 SlotController::GetPosition() const { return GetNode().WorldPosition() - Vec2{0, _y}; }

void SlotController::MovementBird(SlotController& slot) {
  BirdTripleMatchController* bird = _birdCurrent.Get();
  slot.ActiveSlot(true, bird);
  if (bird) {
    bird->TargetMove = slot.GetPosition();
    bird->IsMoving = true;
  }
  // `ActiveSlot` does not touch `_isDone`, so the mark has to be carried over here.
  slot._isDone = _isDone;
  _isDone = false;
}

void SlotController::HandOverBird(SlotController& slot) {
  slot.ActiveSlot(true, _birdCurrent.Get());
  slot._isDone = _isDone;
  _isDone = false;
}

bool SlotController::CheckSameType(const BirdTripleMatchController& bird) const {
  return _birdCurrent && _birdCurrent->Kind() == bird.Kind();
}

void SlotController::BackBird() {
  // The bird is sent off first, because `Deactive` forgets it.
  if (_birdCurrent) _birdCurrent->SendBack();
  Deactive();
}

void SlotController::Done(SlotController& slot, bool value, Action callBack) {
  _isDone = true;
  if (!_birdCurrent) return;
  if (TripleMatchmanager* game = TripleMatchmanager::Find()) game->RemovedBirds(*_birdCurrent);
  _birdCurrent->Mach3Bird(slot, value, std::move(callBack));
}

}  // namespace roost
