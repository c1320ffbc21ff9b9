#pragma once

#include "events/icons/icon_event_base.h"

namespace roost {

/// The balloon race's home icon. A red dot says that a reached milestone's chest waits, and what
/// a level did to the race arrives on it: "+N" for wins, a balloon floating off for a loss, and
/// the steps lost for a fall.
class IconSkyWard : public IconEventBase {
 public:
  void Init(int value) override;
  bool IsOpen() const override;
  void OnClick() override;
  /// Whether a reached milestone's chest is unclaimed.
  static bool HasUnclaimedChest();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;
  std::optional<DateTime> CountdownEnd() const override;
  void DisplayNoti();

  Template _rewardTemplate;
  Ref<Node> _noti;
};

}  // namespace roost
