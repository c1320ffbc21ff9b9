/*
 * Turns a reward bubble over by the sign of its vertical scale.
 */
#include "framework/toasts/noti_reward.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(NotiReward);

void NotiReward::Bind(Binder& bind) {
  bind.Field("bgTrans", _bgTrans);
  bind.Optional("childTrans", _childTrans);
}

void NotiReward::SetDir(int valueScale, int valueRotation) {
  _bgTrans->scale.y = static_cast<float>(valueScale);
  const float facing = std::cos(static_cast<float>(valueRotation) * kRadiansPerDegree);
  // The cosine is 1 at 0 degrees and -1 at 180, which cancels the background's flip.
  for (const Ref<Node>& child : _childTrans) child->scale.y = std::abs(child->scale.x) * facing;
}

}  // namespace roost
