#pragma once

#include "platform/scene/component.h"

namespace roost {

class Button;

/// Guards the challenge button, whose handler checks nothing: it shows from its level on, and is
/// live only while the player has a life and no tutorial is up.
class ChallengeButton : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void OnFrame() override;

  int _levelUnlock = 0;
  Ref<Button> _button;
};

}  // namespace roost
