#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace roost {

class Label;
class ProcessItemBullSeye;

/// The race's ladder of wins, 1, 2, 4, 6 and 10, with the current step marked.
class ProcessBullSeye : public Component {
 public:
  void Process();
  /// Shows what a give-up would cost: the current step goes out and the warning plays.
  void OnClickWaring() { Run(Warn()); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override { Process(); }
  Steps Warn();
  /// The item of the current step, or null when the ladder has none.
  ProcessItemBullSeye* Current() const;

  std::vector<Ref<ProcessItemBullSeye>> _process;
  std::vector<Ref<Label>> _lstText;
  Ref<Node> _aniWarning;
  Color _currentColor;
  Color _otherColor;
};

}  // namespace roost
