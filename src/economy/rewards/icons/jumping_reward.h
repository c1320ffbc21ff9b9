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

// TODO(SkinChestConst): raise OnSkinChestValueUpdated on arrival, before the callback.
class RewardEventController : public JumpingReward {};

}  // namespace roost
