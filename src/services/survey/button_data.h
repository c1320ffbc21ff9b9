#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

/// One answer of the player survey, on its button.
class ButtonData : public Component {
 public:
  /// The question it answers: the name of the user property that it sets.
  std::string question;
  /// Its label's key; the survey goes by the tracking value.
  std::string answer;
  /// What is sent and stored for this answer.
  std::string trackingValue;

 protected:
  void Bind(Binder& bind) override;
};

}  // namespace roost
