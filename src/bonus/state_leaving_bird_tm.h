#pragma once

#include "framework/helpers/state_machine.h"

namespace roost {

class BirdTripleMatchController;

/// A bird of the triple game in the row: it slides when the row makes room or closes up, and
/// flies back to a perch when a full row sends it back.
class StateLeavingBirdtTM : public StateMachine {
 public:
  explicit StateLeavingBirdtTM(BirdTripleMatchController& bird) : _bird(bird) {}
  void Enter() override;
  void Doing() override;
  void Exit() override;

 private:
  BirdTripleMatchController& _bird;
  bool _canChangeAnimIdle = false;
};

}  // namespace roost
