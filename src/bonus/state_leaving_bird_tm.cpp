/*
 * Frees the perch when the bird reaches the row, then idles there and slides whenever `IsMoving`
 * is set. Leaving this state is what sends the bird back to a perch.
 */
#include "bonus/state_leaving_bird_tm.h"

#include "bonus/bird_triple_match_controller.h"
#include "bonus/point_controller.h"

namespace roost {

void StateLeavingBirdtTM::Enter() {
  _canChangeAnimIdle = false;
  if (PointController* perch = _bird.Point()) perch->SetIsActiveQuietly(false);
  _bird.PlayAnim(BirdTripleMatchController::kLand, false, 1, [this] {
    _bird.PlayAnim(_bird.GetAnimIdleRan(), false, 1, [this] { _canChangeAnimIdle = true; });
  });
}

void StateLeavingBirdtTM::Doing() {
  if (_canChangeAnimIdle) {
    _canChangeAnimIdle = false;
    _bird.PlayAnim(_bird.GetAnimIdleRan(), false, 1, [this] { _canChangeAnimIdle = true; });
  }
  if (_bird.IsMoving) _bird.MovementSlot(_bird.TargetMove);
}

void StateLeavingBirdtTM::Exit() {
  // Cleared before the return, because the waiting state takes a set `IsMoving` as an order to fly
  // to a slot.
  _bird.IsMoving = false;
  _bird.MoveBack([bird = &_bird] { bird->States().Init(bird->DoingBirdTM()); });
}

}  // namespace roost
