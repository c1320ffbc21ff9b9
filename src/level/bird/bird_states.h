#pragma once

#include "framework/helpers/state_machine.h"

namespace roost {

class BirdController;

/// The bird sits in its egg, and hatches on leaving the state.
class StateHiddenBird : public StateMachine {
 public:
  explicit StateHiddenBird(BirdController& bird) : _bird(bird) {}

  void Enter() override;
  void Exit() override;

 private:
  BirdController& _bird;
};

/// The bird may land, alone, on any colour.
class StateBirdSuperMove : public StateMachine {
 public:
  explicit StateBirdSuperMove(BirdController& bird) : _bird(bird) {}

  void Enter() override;
  void Exit() override;

 private:
  BirdController& _bird;
};

}  // namespace roost
