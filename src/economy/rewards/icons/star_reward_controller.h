#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// A pooled star, which earns one star as it lands.
class StarRewardController : public ItemRewardBase {
 public:
  void Movement(Vec2 target, Action callBack) override;
  void Hide() override;
};

}  // namespace roost
