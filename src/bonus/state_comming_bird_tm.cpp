/*
 * Puts the bird at its starting point, flies it to its perch and switches it to the waiting state
 * on arrival.
 */
#include "bonus/state_comming_bird_tm.h"

#include "bonus/bird_triple_match_controller.h"
#include "bonus/point_controller.h"

namespace roost {

StateCommingBirdTM::StateCommingBirdTM(BirdTripleMatchController& bird, Vec2 originalPos,
                                       PointController& target)
    : _bird(bird), _originalPos(originalPos), _targetTrans(&target) {}

void StateCommingBirdTM::Enter() {
  _bird.PlayAnim(BirdTripleMatchController::kFly, true, BirdTripleMatchController::kArrivalSpeed);
  _bird.SetPosOriginal(_originalPos);
  // If the perch no longer exists there is nowhere to fly, and no change of state is requested
  // here.
  if (!_targetTrans) return;
  _bird.Movement(_targetTrans->GetNode().WorldPosition(),
                 [bird = &_bird] { bird->ChangeState(bird->DoingBirdTM()); });
}

}  // namespace roost
