/*
 * Shrinks a pooled star as it flies, then pays its debt on landing. `Carry` must come before
 * `Movement`, or the star pays whatever it held before.
 */
#include "economy/rewards/icons/star_reward_controller.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"

namespace roost {
namespace {

constexpr float kStartScale = 2;
constexpr float kLandingScale = 0.6;

}  // namespace

ROOST_COMPONENT(StarRewardController);

void StarRewardController::Movement(Vec2 target, Action callBack) {
  Tweens::Scale(_iconObj, kLandingScale, Duration).SetEase(Ease::Linear).SetDelay(DelayTime);
  MoveTo(target, Duration).OnComplete([this, callBack] {
    Arrive();
    Call(callBack);
    OwedRewards::Pay(_star);
    HideAfter();
  });
}

// The next user of the pooled node gets it as it is left here, so its scale, place and icon are
// restored before it is despawned.
void StarRewardController::Hide() {
  _iconObj->SetScale(kStartScale);
  Reset();
  DisplayIcon(true);
  Pool::Despawn(GetNode());
}

}  // namespace roost
