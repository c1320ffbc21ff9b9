#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

enum class REWARDBANNERBOOSTER { UNDO, RULE, BRANCH, IFINITY, SHARD };

/// One icon of the reward banner.
class BoosterRewardController : public ItemRewardBase {
 public:
  /// Punches the scale of whatever received the icon.
  static void SetScale(Node& trans);

  /// Decides where the banner sends it.
  REWARDBANNERBOOSTER Kind() const { return _rewardBanner; }
  void MovementReward(Vec2 target, Action callBack);

 private:
  void Bind(Binder& bind) override;

  REWARDBANNERBOOSTER _rewardBanner = REWARDBANNERBOOSTER::UNDO;
};

}  // namespace roost
