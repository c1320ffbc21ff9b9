#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// One day of the weekly calendar. What it gives is in the layout, with the handler that its claim
/// control calls. A day can be claimed once it has come and until the week wraps.
class RewardDay : public Component {
 public:
  /// Gives the cell its day, from 0, and shows its texts and state.
  void Init(int index);

  void UpdateCoin();
  void UpdateBoosterBack();
  void UpdateBoosterHint();
  void UpdateBoosterAddBranch();
  /// The last day gives every booster and coins.
  void OnClickDay7();

 private:
  void Bind(Binder& bind) override;
  /// Closed during the last day's show: its coins fly from here.
  void OnDeactivate() override { Call(std::exchange(_unshownPay, {})); }

  /// False, and nothing is done, when the day is taken or still ahead.
  bool Claim();
  int Coins() const;
  void SetAmount(const Ref<Label>& text, int amount) const;
  Steps ShowDay7();

  Ref<Node> _mask;
  Ref<Node> _quest;
  Ref<Label> t_day;
  Ref<Label> t_coin;
  Ref<Label> t_back;
  Ref<Label> t_hint;
  Ref<Label> t_branch;
  int _boosterBackNumber = 0;
  int _boosterHintNumber = 0;
  int _boosterAddBranchNumber = 0;
  int _index = 0;
  int day = 1;
  Action _unshownPay;
};

}  // namespace roost
