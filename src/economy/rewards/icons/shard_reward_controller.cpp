/*
 * Flies the icon, flashes it on landing and holds the callback back.
 */
#include "economy/rewards/icons/shard_reward_controller.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kCallBackDelay = 1;

}  // namespace

ROOST_COMPONENT(ShardRewardController);

void ShardRewardController::Movement(Vec2 target, Action callBack) {
  MoveTo(target, Duration).OnComplete([this, callBack] {
    Arrive();
    HideAfter();
    // With the default times the callback comes 1.5 seconds after the call: 0.5 of flight and 1 of
    // waiting.
    if (callBack) Tweens::Delay(kCallBackDelay, callBack);
  });
}

}  // namespace roost
