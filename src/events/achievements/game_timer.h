#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace roost {

/// Times a level from its first move, for the speed achievement. It belongs to the level's screen.
class GameTimer : public Component {
 public:
  /// Whether a win now would be fast enough.
  bool ConditionTimer() const;

 private:
  void OnFirstActive() override;
  void CountDown();

  /// In game time.
  std::optional<double> _firstMoveAt;
};

}  // namespace roost
