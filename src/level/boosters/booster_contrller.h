#pragma once

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

/// One booster button: locked until its level, on which it comes with a free first stock.
class BoosterContrller : public Component {
 public:
  /// Introduces the hint or the undo to a player who has reached it and not met it.
  void DisplayPopupUnlock();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  bool IsUnlocked() const;
  void Init();
  void FillFreeBooster();

  BoosterType _type = BoosterType::RuleBreaker;
  int _levelUnlock = 0;
  Ref<Node> _iconLockObj;
  Ref<Node> _iconDefault;
};

}  // namespace roost
