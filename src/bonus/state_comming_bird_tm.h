#pragma once

#include "framework/helpers/state_machine.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace roost {

class BirdTripleMatchController;
class PointController;

/// A bird of the triple game flying in from outside the screen to its perch.
class StateCommingBirdTM : public StateMachine {
 public:
  StateCommingBirdTM(BirdTripleMatchController& bird, Vec2 originalPos, PointController& target);
  void Enter() override;

 private:
  BirdTripleMatchController& _bird;
  Vec2 _originalPos;
  Ref<PointController> _targetTrans;
};

}  // namespace roost
