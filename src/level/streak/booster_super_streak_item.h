#pragma once

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

class Label;

/// Picks a streak booster for the next level, or puts it back. Picking spends nothing.
class BoosterSuperStreakItem : public Component {
 public:
  static constexpr int kUnlockLevel = 9;

  void OnClickBooster();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  int Stock() const;
  bool IsPicked() const;

  Ref<Node> _selectBooster;
  Ref<Node> _numBooster;
  Ref<Node> _iconLock;
  Ref<Label> _dataBoost;
  BOOSTERSTREAK _boosterStreak = BOOSTERSTREAK::SuperMove;
  bool _isUnlock = false;
};

}  // namespace roost
