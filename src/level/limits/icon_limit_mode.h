#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// The bought moves or seconds, on their way to the limit display.
class IconLimitMode : public ItemRewardBase {
 public:
  /// Lowers the input blocker when it arrives.
  void Movement(Vec2 target, Action callBack) override;
};

}  // namespace roost
