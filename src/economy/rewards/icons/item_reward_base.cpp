/*
 * Holds the steps that the reward icons share: a resting place, a delayed flight, and an arrival
 * that swaps the icon for its effect.
 */
#include "economy/rewards/icons/item_reward_base.h"

#include "data/sound/sound_manager.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"

namespace roost {

void ItemRewardBase::BindBase(Binder& bind) {
  bind.Field("iconObj", _iconObj);
  bind.Field("effectObj", _effectObj);
  bind.Field("ease", EaseCurrent);
  bind.Field("duration", Duration);
  bind.Field("delayTime", DelayTime);
}

void ItemRewardBase::Init(Vec2 target) {
  _originalPos = target;
  Reset();
}

void ItemRewardBase::DisplayIcon(bool value) {
  _iconObj->SetActive(value);
  _effectObj->SetActive(!value);
}

// An icon without an `Image` below it keeps its look.
void ItemRewardBase::SetPicture(Picture picture) {
  if (auto* image = _iconObj->FindInChildren<Image>()) image->SetPicture(picture);
}

// The caller adds its own `OnComplete`, and lands `DelayTime` plus `seconds` after the call.
Tween ItemRewardBase::MoveTo(Vec2 target, float seconds) {
  return Tweens::Move(GetNode(), target, seconds).SetEase(EaseCurrent).SetDelay(DelayTime);
}

void ItemRewardBase::Arrive() {
  DisplayIcon(false);
  PlayBling();
}

// `Hide` is virtual, so the subclass decides what follows: a star goes back to its pool, a jumping
// reward returns to its start.
void ItemRewardBase::HideAfter(float seconds) {
  Tweens::Delay(this, seconds, [this] { Hide(); });
}

void ItemRewardBase::PlayBling() { SoundManager::Instance().PlaySfxRewind("bling"); }

}  // namespace roost
