#pragma once

#include "platform/ui/label.h"

namespace roost {

/// A label that shows the number of lives or, when it appears with none left, the time to the next.
class LiveController : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void ShowLives();
  Steps CountDown();

  Ref<Label> _curLive;
  StepsHandle _countdown;
};

}  // namespace roost
