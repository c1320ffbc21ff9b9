/*
 * Flies a banner icon to its target, flashes it there and hides it, while a separate static helper
 * pulses the receiver.
 */
#include "economy/rewards/icons/booster_reward_controller.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kFlightTime = 0.75;
constexpr float kEffectTime = 0.5;
constexpr Vec2 kPunch{0.2, 0.2};
constexpr float kPunchTime = 0.2;
constexpr float kPunchElasticity = 0.1;

}  // namespace

ROOST_COMPONENT(BoosterRewardController);

void BoosterRewardController::Bind(Binder& bind) { bind.Field("rewardBanner", _rewardBanner); }

void BoosterRewardController::SetScale(Node& trans) {
  Tweens::PunchScale(trans, kPunch, kPunchTime, 1, kPunchElasticity).SetEase(Ease::OutBounce);
}

void BoosterRewardController::MovementReward(Vec2 target, Action callBack) {
  // The flight takes `kFlightTime`, not the bound `Duration`, but `MoveTo` still waits for
  // `DelayTime` first. The callback runs as the flash begins, half a second before the icon hides.
  MoveTo(target, kFlightTime).OnComplete([this, callBack] {
    Arrive();
    HideAfter(kEffectTime);
    Call(callBack);
  });
}

}  // namespace roost
