#pragma once

#include "events/balloon_race/bird_baloon_state_machine.h"

namespace roost {

/// Lands on a milestone reached by the climb, and is given its balloons back.
class BirdBaloonHacanhState : public BirdBaloonStateMachine {
 public:
  BirdBaloonHacanhState(DogBallonCtrol& bird, int balloonNumberData)
      : BirdBaloonStateMachine(bird), balloonNumberData(balloonNumberData) {}

  void Enter() override;
  void Doing() override;

 private:
  int balloonNumberData;
};

}  // namespace roost
