#pragma once

#include "events/balloon_race/bird_baloon_state_machine.h"

namespace roost {

/// Rests: on a milestone or the ground it bobs under full balloons, between milestones it hovers
/// beside the value marker.
class BirdBaloonIdleState : public BirdBaloonStateMachine {
 public:
  explicit BirdBaloonIdleState(DogBallonCtrol& bird) : BirdBaloonStateMachine(bird) {}

  void Enter() override;
  void Doing() override;
};

}  // namespace roost
