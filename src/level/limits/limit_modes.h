#pragma once

#include "framework/game_types.h"
#include "platform/core/event.h"

namespace roost {

struct Level;

enum class MODELIMIT { None, Move_Limit, Time_Limit };

/// The budget of an adventure, worked out from the first wave of its level.
class LimitModeBase {
 public:
  virtual ~LimitModeBase() = default;

  MODELIMIT Type = MODELIMIT::None;
  int NumberLimit = 0;

  /// Spends one unit. `callback` tells of the last move.
  virtual void Process(const Action& /*callback*/) {}
  virtual void UpdateProcessValue(int value) { NumberLimit += value; }

  static int GetNumberLimit(const Level& levelData);
};

class MoveLimitMode : public LimitModeBase {
 public:
  explicit MoveLimitMode(const Level& levelData);
  void Process(const Action& callback) override;
  void UpdateProcessValue(int value) override;
};

class TimeLimitMode : public LimitModeBase {
 public:
  explicit TimeLimitMode(const Level& levelData);
  void Process(const Action& callback) override;
  void UpdateProcessValue(int value) override;
};

}  // namespace roost
