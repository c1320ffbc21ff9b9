#pragma once

#include "events/icons/icon_event_base.h"

namespace roost {

/// The golden pass's home icon. Its dot says that a reached tier has a cell left to claim, and the
/// eggs of a won level hop onto it.
class IconGP : public IconEventBase {
 public:
  void Init(int value) override;
  bool IsOpen() const override;
  void OnClick() override;
  /// A reached tier holds an unclaimed free cell, or an unclaimed VIP cell once the track is
  /// bought.
  static bool HasRewardToClaim();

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
