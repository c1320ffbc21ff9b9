/*
 * Plays a chest's entrance and its opening as two separate calls, each of which reports back
 * through a callback. The entrance combines a jump of the whole node with a growth of the animated
 * child, and the opening pairs an animation with sounds that run on their own clock.
 */
#include "framework/widgets/chest_controller.h"

#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "framework/skeletal/anim_base.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {
namespace {

constexpr int kIdle = 0;
constexpr int kOpen = 1;
constexpr int kOpenedIdle = 2;

constexpr float kEntryScale = 0.5F;
constexpr float kGrowthStart = 0.1F;
constexpr float kLidSoundDelay = 0.5F;

}  // namespace

ROOST_COMPONENT(ChestController);

void ChestController::Bind(Binder& bind) {
  bind.Field("anim", _anim);
  bind.Field("effectChestObj", _effectChestObj);
  bind.Field("duration", _duration);
  bind.Field("delayTime", _delayTime);
  bind.Field("jumpPower", _jumpPower);
}

void ChestController::InitChestWithJump(Vec2 target, Action callBack) {
  SoundManager::Instance().PlaySfxRewind("chest_enter");
  GetNode().anchoredPosition = {Stage::CanvasSize().x / 2, target.y};
  _anim->GetNode().SetScale(kEntryScale);

  // The destination is the position read at creation; `target` sets only the height at which the
  // jump starts.
  Tweens::JumpAnchorPos(GetNode(), _targetPosChest, _jumpPower, 1, _duration).SetEase(Ease::Linear);
  // With the default times the jump lands after 0.6 seconds and the growth ends at 0.1 + 0.6 =
  // 0.7, so the idle loop and `callBack` wait for the later of the two.
  Tweens::Scale(_anim->GetNode(), 1, _duration)
      .SetEase(Ease::OutBounce)
      .SetDelay(kGrowthStart + _delayTime)
      .SetOwner(this)
      .OnComplete([this, callBack] {
        _anim->SetAnimationUI(kIdle, true);
        Call(callBack);
      });
}

void ChestController::OpenChest(Action callBack) {
  Run(PlayOpeningSounds());
  const auto onOpened = [this] { _anim->SetAnimationUI(kOpenedIdle, true); };
  // The effect and `callBack` are tied to the animation's "Event", while `onOpened` switches to
  // the looping opened pose.
  _anim->SetAnimationUI(kOpen, false, 1, onOpened, "Event", [this, callBack] {
    _effectChestObj->SetActive(true);
    Call(callBack);
  });
  ActionEvent::OnUpdateAchiviement("Un Box", 1);
}

Steps ChestController::PlayOpeningSounds() {
  co_await Seconds(kLidSoundDelay);
  SoundManager::Instance().PlaySfxRewind("openbox");
  // The wait keeps the two sounds from starting in the same frame.
  co_await NextFrame();
  SoundManager::Instance().PlaySfxRewind("CollectGift");
}

}  // namespace roost
