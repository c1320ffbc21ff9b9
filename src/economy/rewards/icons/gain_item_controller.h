#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// An item gained in a level, on its way to its button.
class GainItemController : public ItemRewardBase {
 public:
  void Movement(Vec2 target, Action callBack) override;
  void Scale(float target) override;
};

}  // namespace roost
