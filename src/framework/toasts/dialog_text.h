#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

/// Types a translated text into the label on or beneath its node, when first active.
class DialogText : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  std::string _typeText1;
  float _speed = 1.5;
};

}  // namespace roost
