#pragma once

#include "economy/rewards/icons/item_reward_base.h"

namespace roost {

/// Event progress that hops onto its event's home icon, and is then ready to do so again.
class JumpingReward : public ItemRewardBase {
 public:
  void Movement(Vec2 target, Action callBack) override;
  void Hide() override;
};

class RewardBirdRaceController : public JumpingReward {};

class RewardGPController : public JumpingReward {};

/// The skin chest's points, which its icon shows when they arrive.
class RewardEventController : public JumpingReward {
 public:
  void Movement(Vec2 target, Action callBack) override;
};

}  // namespace roost
