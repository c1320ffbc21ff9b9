/*
 * Flies a level's item to its button with a sound at both ends, and leaves the node active after
 * landing.
 */
#include "economy/rewards/icons/gain_item_controller.h"

#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The icon is still shrinking when it arrives.
constexpr float kExtraScaleTime = 0.5;

}  // namespace

ROOST_COMPONENT(GainItemController);

void GainItemController::Movement(Vec2 target, Action callBack) {
  PlayBling();
  MoveTo(target, Duration).OnComplete([this, callBack] {
    Arrive();
    Call(callBack);
  });
}

// Shares the flight's delay but lasts longer: with the default `Duration` of 0.5 it takes 1
// second.
void GainItemController::Scale(float target) {
  Tweens::Scale(GetNode(), target, Duration + kExtraScaleTime).SetDelay(DelayTime);
}

}  // namespace roost
