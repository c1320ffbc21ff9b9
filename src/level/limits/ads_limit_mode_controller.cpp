/*
 * Slides an offer of extra seconds into the level and pays it out through
 * ActionEvent::OnCountTimeLimit. Init parks the panel and sets the amount, MovementPosition moves
 * it in and out, and GrantSeconds pays first and then hides it. A grant comes either from the
 * panel's own video or from OnRewarded, which raises the event shared by the panels.
 */
#include "level/limits/ads_limit_mode_controller.h"

#include "data/config/const.h"
#include "data/sound/sound_manager.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "framework/action_event.h"
#include "level/board/game_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {

ROOST_COMPONENT(AdsLimitModeController);

void AdsLimitModeController::Bind(Binder& bind) {
  bind.Field("mainObj", _mainObj);
  bind.Field("DialogTrans", _dialogTrans);
  bind.Field("numberLimitTxt", _numberLimitTxt);
  bind.Field("duration", _duration);
  bind.Field("numberLimit", _numberLimit);
  bind.Field("targetX", _targetX);
  bind.Handler("OnClickRewardAds", &AdsLimitModeController::OnClickRewardAds);
  bind.Handler("OpenExtraTime", &AdsLimitModeController::OpenExtraTime);
}

void AdsLimitModeController::OnCreate() {
  // Has to be read before Init moves the node to _targetX, or the slide in would end where it
  // began.
  _originalX = GetNode().anchoredPosition.x;
  _mainObj->SetActive(false);
  Rewarded.Subscribe(this, &AdsLimitModeController::GrantSeconds);
  ActionEvent::OnWinGamePlay.Subscribe(this, &AdsLimitModeController::OnHideAds);
}

void AdsLimitModeController::Init(int idSpriteAsses, int numberLimit) {
  GetNode().anchoredPosition.x = _targetX;
  _numberLimit = numberLimit;
  _numberLimitTxt->SetText(Format("<sprite={0}>+{1}", idSpriteAsses, numberLimit));
}

// _canShowAds is true while the panel is out of view, so a call passes only if it changes the
// state. A win before the panel was ever shown therefore moves nothing.
void AdsLimitModeController::MovementPosition(bool isValue) {
  if (isValue != _canShowAds) return;
  _canShowAds = !isValue;
  // A hide still under way would otherwise pull against the new slide and switch _mainObj off at
  // its end.
  _motion.Kill();
  if (isValue) {
    SoundManager::Instance().PlaySfxRewind(Const::SFX_CLAIM_GIFT);
    _mainObj->SetActive(true);
    _dialogTrans->SetScale(0);
    _motion =
        Sequence()
            .Append(Tweens::AnchorPosX(GetNode(), _originalX, _duration).SetEase(Ease::OutBack))
            .Append(Tweens::Scale(_dialogTrans, 1, _duration).SetEase(Ease::OutBack));
  } else {
    _motion = Sequence()
                  .Append(Tweens::Scale(_dialogTrans, 0, _duration).SetEase(Ease::InBack))
                  .Append(Tweens::AnchorPosX(GetNode(), _targetX, _duration).SetEase(Ease::InBack))
                  .OnComplete(Owned([this] { _mainObj->SetActive(false); }));
  }
}

void AdsLimitModeController::GrantSeconds() {
  ActionEvent::OnCountTimeLimit(_numberLimit);
  MovementPosition(false);
}

// A video that is refused or cut short must not leave the clock standing for good.
void AdsLimitModeController::OnClickRewardAds() {
  // Kept before PAUSE replaces it, so that resume can restore it. UiLimitMode counts down only in
  // PLAYING; after a grant, its own icon flight sets that state again.
  const StateGame before = GameManager::Instance().StateGame();
  const auto resume = [before] { ActionEvent::OnChangeStateGamePlay(before); };
  ActionEvent::OnChangeStateGamePlay(StateGame::PAUSE);
  if (!RewardedVideo::Play(*this, AdLocation::InGameMoreLimit, [this] { GrantSeconds(); }, resume))
    resume();
}

void AdsLimitModeController::OpenExtraTime() {
  PopupGiftAway::Instance().Open(EnumGiftAwayType::ExtraTime, AdLocation::GiftExtraTime);
}

}  // namespace roost
