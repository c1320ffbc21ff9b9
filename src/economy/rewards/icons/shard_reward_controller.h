#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// The home screen's usual reward icon. Its callback runs a second after it has arrived.
class ShardRewardController : public ItemRewardBase {
 public:
  void Movement(Vec2 target, Action callBack) override;
};

}  // namespace roost
