#pragma once

#include "events/lucky_wheel/lucky_wheel_reward.h"
#include "platform/scene/component.h"

namespace roost {

/// A slot as the layout places it on the wheel, with its prize.
class LuckyWheelSlot : public Component {
 public:
  const LuckyWheelReward& Reward() const { return _reward; }

 private:
  void Bind(Binder& bind) override;

  LuckyWheelReward _reward;
};

}  // namespace roost
