#pragma once

namespace roost {

/// One state of an actor. A `StateController` enters and exits it; the actor calls `Doing` itself.
class StateMachine {
 public:
  virtual ~StateMachine() = default;

  virtual void Enter() {}
  virtual void Doing() {}
  virtual void Exit() {}
};

}  // namespace roost
