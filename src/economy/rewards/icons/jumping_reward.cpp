/*
 * Makes event progress hop to its icon, flash and, a second later, return hidden to its place of
 * rest, ready for the next hop.
 */
#include "economy/rewards/icons/jumping_reward.h"

#include "events/counters/event_skin_chest_data_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// A tenth of the canvas.
constexpr float kJumpHeight = 192;

}  // namespace

ROOST_COMPONENT(RewardBirdRaceController);
ROOST_COMPONENT(RewardGPController);
ROOST_COMPONENT(RewardEventController);

void JumpingReward::Movement(Vec2 target, Action callBack) {
  // One hop that starts at once, since `DelayTime` plays no part here.
  Tweens::Jump(GetNode(), target, kJumpHeight, 1, Duration)
      .SetEase(EaseCurrent)
      .OnComplete([this, callBack] {
        DisplayIcon(false);
        HideAfter();
        Call(callBack);
        PlayBling();
      });
}

void RewardEventController::Movement(Vec2 target, Action callBack) {
  // The wrapper is never empty, so the chest updates even when the caller passes no callback, and
  // it does so before that callback runs.
  JumpingReward::Movement(target, [callBack] {
    SkinChestConst::OnSkinChestValueUpdated();
    Call(callBack);
  });
}

void JumpingReward::Hide() {
  Reset();
  DisplayIcon(true);
  SetActive(false);
}

}  // namespace roost
