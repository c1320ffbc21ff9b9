#pragma once

#include "events/balloon_race/bird_baloon_state_machine.h"

namespace roost {

/// The fall back to the last milestone, which the track drains to; its exit lands the bird and
/// fills its balloons again.
class BirdBaloonDownState : public BirdBaloonStateMachine {
 public:
  explicit BirdBaloonDownState(DogBallonCtrol& bird) : BirdBaloonStateMachine(bird) {}

  void Enter() override;
  void Doing() override;
  void Exit() override;
};

}  // namespace roost
