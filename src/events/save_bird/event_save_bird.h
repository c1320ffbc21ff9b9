#pragma once

#include <vector>

#include "events/counters/counter_icon.h"

namespace roost {

/// The save-the-birds widget on the home screen: the bird that this cycle asks for, how many have
/// been saved, the time left, and the way to the chest once it is full.
class EventSaveBird : public CounterIcon {
 public:
  static int TargetType();
  static int TargetAmount();
  static int NewAmount();
  static int CurrentAmount();
  float ProgressCurrentValue() const { return Progress().ProgressCurrentValue(); }

  /// Shows this cycle's bird and draws the bar and the texts.
  void OnStart();
  void OpenChest();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override {
    OnStart();
    KeepTimeLeft();
  }

  CounterProgress Progress() const override;
  DateTime CycleEnd() const override;
  void ClearPending() override;

  void ShowTargetTypeAvatar();
  void UpdateProgressValue() { AnimateGain(); }
  void UpdateTextProgress(bool hasNew) { WriteTexts(hasNew); }

  /// By bird id.
  std::vector<Ref<Node>> targetTypes;
};

}  // namespace roost
