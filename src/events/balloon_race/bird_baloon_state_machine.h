#pragma once

#include "framework/helpers/state_machine.h"

namespace roost {

class DogBallonCtrol;

/// A state of the balloon bird, which owns it.
class BirdBaloonStateMachine : public StateMachine {
 public:
  explicit BirdBaloonStateMachine(DogBallonCtrol& bird) : _birdBaloonContrller(bird) {}

 protected:
  DogBallonCtrol& _birdBaloonContrller;
};

}  // namespace roost
