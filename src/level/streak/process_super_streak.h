#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// The streak's three-step bar.
class ProcessSuperStreak : public Component {
 public:
  /// Shows `value` steps at once.
  void SetProcess(int value);
  /// Fills `value` steps one after another, and grants that step's perk.
  void InitProcess(int value);
  /// Empties the bar from the right, and drops the perk.
  void ResetProcess();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowOnlyIcon(int index);

  std::vector<Ref<Node>> _iconProcess;
  std::vector<Ref<Node>> _process;
};

}  // namespace roost
