/*
 * Plays the gift chest's show as a chain of callbacks, each step starting the next. OnFirstActive
 * fills the labels, packs the icons into the chest and scales the chest up; OpenChest then plays
 * the opening clip, whose event releases either the coins or the bird collection. The highest
 * level picks between the two, and it must give the same answer for packing and for revealing,
 * since both work on _prizes. The amounts are only displayed here, not credited.
 */
#include "economy/rewards/chests/popup_claim_gift.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "framework/action_event.h"
#include "platform/animation/sequence.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

// The values are passed to SetAnimationUI as clip numbers, so their order counts. The free coin
// chest numbers its clips in another order.
enum ChestClip { kClosed, kOpening, kOpen };

// Chooses which confirm text is hidden, and nothing else; what the chest holds follows
// _levelOpenMyBird.
constexpr int kLastLevelWithMyBirdConfirm = 4;
constexpr float kSoundDelay = 0.5;
constexpr float kBackdropFadeTime = 1;
constexpr float kScaleTime = 0.5;
constexpr float kScaleLag = 0.01;
constexpr float kIconInterval = 0.1;

}  // namespace

ROOST_COMPONENT(PopupClaimGift);

void PopupClaimGift::Bind(Binder& bind) {
  bind.Field("levelOpenMyBird", _levelOpenMyBird);
  bind.Field("delayTimeShowGift", _delayTimeShowGift);
  bind.Field("duration", _duration);
  bind.Field("chest", _chest);
  bind.Field("chestEffect", _chestEffect);
  bind.Field("backdrop", _backdrop);
  bind.Field("initPosItem", _initPosItem);
  bind.Field("containCoins", _containCoins);
  bind.Field("coinTxt", _coinTxt);
  bind.Field("textShardValue", _textShardValue);
  bind.Field("containMyBirdTrans", _containMyBirdTrans);
  bind.Field("myBirdVfx", _myBirdVfx);
  bind.Field("unlockMyBirdTxtObj", _unlockMyBirdTxtObj);
  bind.Field("confirmTxtTrans", _confirmTxtTrans);
  bind.Field("confirmMyBirdObj", _confirmMyBirdObj);
  bind.Field("confirmCoinClaim", _confirmCoinClaim);
  bind.Field("objButtonBonus", _objButtonBonus);
  bind.Field("textButtonAdTicket", _textButtonAdTicket);
  bind.Field("textButtonWatch", _textButtonWatch);
  bind.Field("nextStepObj", _nextStepObj);
}

void PopupClaimGift::OnFirstActive() {
  _textButtonAdTicket->SetText("<size=80>X5</size><br>" + GameLanguage::Get("txt_rewards"));
  _textButtonWatch->SetText("<size=80>X2</size><br>" + GameLanguage::Get("txt_rewards"));
  _coinTxt->SetText(Format("X{0}", kCoinValue));
  _textShardValue->SetText(Format("X{0}", kTokenValue));
  // Packs only the container that will be revealed, so _prizes holds either the coin icons or the
  // bird's, not a mix.
  PackPrizes(RevealsMyBird() ? *_containMyBirdTrans : *_containCoins);

  _chest->GetNode().SetScale(0);
  // With the default values the chest starts to grow after 0.2 s and is full size, and begins to
  // open, at 0.7 s.
  Tweens::Scale(_chest->GetNode(), 1, _duration)
      .SetEase(Ease::OutBounce)
      .SetDelay(_delayTimeShowGift)
      .OnComplete([this] {
        _chest->SetAnimationUI(kClosed, true);
        OpenChest();
      });
}

bool PopupClaimGift::RevealsMyBird() const {
  return PlayerData::HighestLevel.Get() <= _levelOpenMyBird;
}

// Notes each icon's laid-out position before moving it to the start point at zero scale. In the
// other order the start point would be stored as the target, and FlyOut would have nowhere to go.
void PopupClaimGift::PackPrizes(const Node& container) {
  for (Node* icon : container.Children()) {
    _prizes.push_back({icon, icon->anchoredPosition});
    icon->SetWorldPosition(_initPosItem->WorldPosition());
    icon->SetScale(0);
  }
}

void PopupClaimGift::OpenChest() {
  After(kSoundDelay, [] {
    SoundManager::Instance().PlaySfxRewind("openbox");
    SoundManager::Instance().CollectGift();
  });
  Tweens::Fade(_backdrop, 1, kBackdropFadeTime);
  Tweens::Scale(_confirmTxtTrans, 0, kScaleTime).SetEase(Ease::InBack).OnComplete([this] {
    const bool early = PlayerData::HighestLevel.Get() <= kLastLevelWithMyBirdConfirm;
    (early ? _confirmMyBirdObj : _confirmCoinClaim)->SetActive(false);
  });
  // The first callback switches to the open clip. The second answers the clip's "Event" and lets
  // the prizes out, so the reveal keeps pace with the animation and not with a timer.
  _chest->SetAnimationUI(
      kOpening, false, 1, [this] { _chest->SetAnimationUI(kOpen, true); }, "Event",
      [this] {
        _chestEffect->SetActive(true);
        // Returning here keeps the bonus buttons hidden for the bird collection, as RevealCoins is
        // what switches them on.
        if (RevealsMyBird()) return RevealMyBird();
        Run(RevealCoins());
      });
  ActionEvent::OnUpdateAchiviement("Un Box", 1);
}

Steps PopupClaimGift::RevealCoins() {
  for (const Prize& prize : _prizes) {
    FlyOut(prize);
    // Comparing addresses works because the loop holds references into _prizes. The bonus buttons
    // appear as the last icon starts to fly, not when it lands: with two icons, about 0.1 s after
    // the first one set off.
    if (&prize == &_prizes.back()) {
      _objButtonBonus->SetActive(true);
      PlayerData::CountTotalAdVideoCTC.Add(1);
    }
    co_await Seconds(kIconInterval);
  }
}

void PopupClaimGift::RevealMyBird() {
  _nextStepObj->SetActive(true);
  // Flies just the container's first child; at() throws if there is none.
  FlyOut(_prizes.at(0)).OnComplete([this] {
    _myBirdVfx->SetActive(true);
    _unlockMyBirdTxtObj->SetActive(true);
  });
}

Tween PopupClaimGift::FlyOut(const Prize& prize) const {
  prize.icon->SetActive(true);
  return Sequence()
      .Append(Tweens::AnchorPos(prize.icon, prize.rest, _duration).SetEase(Ease::OutBack))
      .Insert(kScaleLag, Tweens::Scale(prize.icon, 1, kScaleTime).SetEase(Ease::OutBack));
}

}  // namespace roost
