#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The time left of the skin chest's cycle, written once when it appears; it does not tick on.
class TimeCounter : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Label> textTimeCounter;
};

}  // namespace roost
