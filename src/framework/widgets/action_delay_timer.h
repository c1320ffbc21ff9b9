#pragma once

#include "platform/layout/actions.h"

namespace roost {

/// Runs the handlers that its layout names a set time after each activation. Its own handler
/// "Deactivate" hides the node.
class ActionDelayTimer : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  Actions _evBase;
  float _delayTime = 0;
};

}  // namespace roost
