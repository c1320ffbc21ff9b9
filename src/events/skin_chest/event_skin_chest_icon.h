#pragma once

#include "events/icons/icon_event_base.h"
#include "platform/layout/template.h"

namespace roost {

/// Where the skin chest's points land on the home screen: each arrival hops a point onto the icon,
/// which then counts it in and shows the gain as a badge for a moment.
class EventSkinChestIcon : public IconEventBase {
 public:
  void Init(int value) override;
  /// The home screen keeps the chest hidden until it is unlocked.
  bool IsOpen() const override;

 private:
  void Bind(Binder& bind) override;

  Template _rewardPrefab;
};

}  // namespace roost
