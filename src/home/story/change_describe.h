#pragma once

#include "platform/layout/actions.h"

namespace roost {

/// Moves the "Story" screen on: it runs `nextAction` a while after it is first active.
class ChangeDescribe : public Component {
 public:
  void ActionAnimator();
  void Skip();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Actions _nextAction;
  float _delayTime = 0;
};

}  // namespace roost
