#pragma once

#include "events/balloon_race/bird_baloon_state_machine.h"

namespace roost {

/// A lost level: a balloon bursts, and with the last one gone the bird falls.
class BirdBaloonBreakState : public BirdBaloonStateMachine {
 public:
  explicit BirdBaloonBreakState(DogBallonCtrol& bird) : BirdBaloonStateMachine(bird) {}

  void Enter() override;
  void Doing() override;
};

}  // namespace roost
