/*
 * Reads a slot's id, angle and prize from the layout into one LuckyWheelReward, which the popup
 * copies.
 */
#include "events/lucky_wheel/lucky_wheel_slot.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(LuckyWheelSlot);

void LuckyWheelSlot::Bind(Binder& bind) {
  bind.Field("id", _reward.id);
  bind.Field("posZ", _reward.posZ);
  bind.Field("rewardType", _reward.rewardType);
  bind.Field("rewardValue", _reward.rewardValue);
}

}  // namespace roost
