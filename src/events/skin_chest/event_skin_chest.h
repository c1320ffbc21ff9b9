#pragma once

#include <string>

#include "events/counters/counter_icon.h"

namespace roost {

/// The skin chest's home icon: the cycle's points toward its skin, or the time to the next cycle
/// once the skin is claimed. A tap opens the chest while there is a skin to earn.
class EventSkinChest : public CounterIcon {
 public:
  int TargetAmount() const;
  int NewAmount() const;
  int CurrentAmount() const;
  float ProgressCurrentValue() const { return Progress().ProgressCurrentValue(); }

  /// The time left of the cycle, as the icon and the chest write it.
  static std::string TimeUp();

  /// Shows the pointing hand; after `delay` seconds, when that is above 0, hides it again.
  void ShowHandPointer(float delay);
  void Click();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  CounterProgress Progress() const override;
  DateTime CycleEnd() const override;
  void ClearPending() override;

  Ref<Node> buttonHandPointer;
};

}  // namespace roost
