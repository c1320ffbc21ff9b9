/*
 * Plays the opening of the gift box. ShowGiftAnimation fills in the reward and starts the Open
 * coroutine, which drops the box, turns the lid, raises the reward and at last brings in the
 * buttons. The popup that owns the reward calls HideButtons once it is claimed.
 */
#include "level/daily/quest_gift.h"

#include "data/sound/sound_manager.h"
#include "economy/rewards/game_reward.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kDropTime = 0.8;
constexpr float kShiver = 1.1;
constexpr float kShiverTime = 0.5;
constexpr float kLidAngle = 125;
constexpr float kLidTime = 1.5;
constexpr float kRewardDelay = 0.5;
constexpr float kRewardFadeTime = 0.4;
constexpr float kRewardRiseTime = 0.6;
constexpr float kButtonsStartScale = 0.4;
constexpr float kButtonsTime = 0.5;

}  // namespace

ROOST_COMPONENT(QuestGift);

void QuestGift::Bind(Binder& bind) {
  bind.Field("giftRect", _giftRect);
  bind.Field("lid", _lid);
  bind.Field("rewardDisplay", _rewardDisplay);
  bind.Field("rewardIcon", _rewardIcon);
  bind.Field("rewardIcons", _rewardIcons);
  bind.Field("rewardValue", _rewardValue);
  bind.Field("rewardY", _rewardY);
  bind.Field("giftButtonDisplay", _giftButtonDisplay);
  bind.Field("rewardedClip", _rewardedClip);
}

void QuestGift::ShowGiftAnimation(const GameReward& reward) {
  // The type serves as an index, so each type that can be drawn needs a picture in this list; at()
  // throws for one beyond its end.
  _rewardIcon->SetPicture(_rewardIcons.at(reward.type));
  _rewardValue->SetText(std::to_string(reward.value));
  SetActive(true);
  Run(Open());
}

void QuestGift::HideButtons() { _giftButtonDisplay->SetActive(false); }

Steps QuestGift::Open() {
  // Shrunk before the first wait, so the box isn't seen at full size ahead of its bounce.
  _giftRect->SetScale(0);
  co_await Finished(Tweens::Scale(_giftRect, 1, kDropTime).SetEase(Ease::OutBounce));

  // The shake, the lid and the sound start together, and only the half second below is waited for.
  // The reward therefore begins to rise while the lid has about a second left to turn.
  Tweens::PunchRotation(_giftRect, kShiver, kShiverTime);
  Tweens::Rotate(_lid, kLidAngle, kLidTime).SetEase(Ease::OutBounce);
  SoundManager::Instance().PlaySfxRewind(_rewardedClip);
  co_await Seconds(kRewardDelay);

  // The fade takes 0.4 seconds and the rise 0.6, so awaiting the rise covers both.
  Tweens::Fade(_rewardDisplay, 1, kRewardFadeTime);
  co_await Finished(Tweens::AnchorPosY(_rewardDisplay->GetNode(), _rewardY, kRewardRiseTime)
                        .SetEase(Ease::OutBack));

  Node& buttons = _giftButtonDisplay->GetNode();
  // Switched on only now, about 1.9 seconds after the start (0.8 + 0.5 + 0.6), so that the reward
  // is seen before it can be claimed.
  buttons.SetActive(true);
  buttons.SetScale(kButtonsStartScale);
  Tweens::Scale(buttons, 1, kButtonsTime).SetEase(Ease::OutBack);
  Tweens::Fade(_giftButtonDisplay, 1, kButtonsTime);
}

}  // namespace roost
