#pragma once

#include "economy/balances/owed_rewards.h"
#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// A pooled star, which pays the star that it carries as it lands.
class StarRewardController : public ItemRewardBase {
 public:
  /// The star on record that this one brings. If the flight is cut short, the next screen pays it.
  void Carry(const Debt& star) { _star = star; }
  void Movement(Vec2 target, Action callBack) override;
  void Hide() override;

 private:
  Debt _star;
};

}  // namespace roost
