/*
 * Plays idle clips one after another on the perch and starts the flight once `IsMoving` is set.
 * The end of a clip raises `_canChangeAnimIdle`, and `Doing` lowers it before playing the next.
 */
#include "bonus/state_doing_bird_tm.h"

#include "bonus/bird_triple_match_controller.h"

namespace roost {

void StateDoingBirdTM::Enter() {
  _canChangeAnimIdle = false;
  _bird.PlayAnim(BirdTripleMatchController::kLand, false, 1, [this] {
    _bird.PlayAnim(_bird.GetAnimIdleRan(), false, 1, [this] { _canChangeAnimIdle = true; });
  });
}

void StateDoingBirdTM::Doing() {
  if (_canChangeAnimIdle && !_bird.IsMoving) {
    _canChangeAnimIdle = false;
    _bird.PlayAnim(_bird.GetAnimIdleRan(), false, 1, [this] { _canChangeAnimIdle = true; });
  }
  if (_bird.IsMoving) {
    _bird.PlayAnim(BirdTripleMatchController::kFly, true, BirdTripleMatchController::kFlightSpeed);
    // The target is passed again on each call, since a slot may change `TargetMove` during the
    // flight.
    _bird.MovementSlot(_bird.TargetMove,
                       [bird = &_bird] { bird->ChangeState(bird->LeavingBirdtTM()); });
  }
}

}  // namespace roost
