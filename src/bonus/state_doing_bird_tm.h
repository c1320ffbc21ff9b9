#pragma once

#include "framework/helpers/state_machine.h"

namespace roost {

class BirdTripleMatchController;

/// A bird of the triple game waiting on its perch, and flying down to its slot once picked.
class StateDoingBirdTM : public StateMachine {
 public:
  explicit StateDoingBirdTM(BirdTripleMatchController& bird) : _bird(bird) {}
  void Enter() override;
  void Doing() override;

 private:
  BirdTripleMatchController& _bird;
  bool _canChangeAnimIdle = false;
};

}  // namespace roost
