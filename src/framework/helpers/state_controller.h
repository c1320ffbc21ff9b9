#pragma once

#include "framework/helpers/state_machine.h"

namespace roost {

/// Switches an actor between states that the actor itself owns.
class StateController {
 public:
  /// Enters `startingState` without exiting the state before it.
  void Init(StateMachine& startingState) {
    _current = &startingState;
    startingState.Enter();
  }

  void ChangeState(StateMachine& newState) {
    ExitState();
    Init(newState);
  }

  /// Exits the current state, which stays current.
  void ExitState() {
    if (_current) _current->Exit();
  }

  /// Null before the first state.
  StateMachine* CurrentState() const { return _current; }

 private:
  StateMachine* _current = nullptr;
};

}  // namespace roost
