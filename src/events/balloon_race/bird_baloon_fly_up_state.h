#pragma once

#include "events/balloon_race/bird_baloon_state_machine.h"

namespace roost {

/// Climbs with the pending wins. From a milestone or the ground it takes off first; the track
/// starts to move once it is in the air.
class BirdBaloonFlyUpState : public BirdBaloonStateMachine {
 public:
  BirdBaloonFlyUpState(DogBallonCtrol& bird, bool isFalling)
      : BirdBaloonStateMachine(bird), _isFalling(isFalling) {}

  void Enter() override;
  void Doing() override;

 private:
  bool _isFalling;
};

}  // namespace roost
