#include "framework/toasts/noti.h"

#include "framework/global_setting.h"
#include "level/lose/popup_out_of_move.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/screens.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kLoadingAdSeconds = 1.5;

}  // namespace

ROOST_COMPONENT(Noti);

void Noti::Bind(Binder& bind) {
  bind.Field("notiTrans", _notiTrans);
  bind.Field("notiContent", _notiContent);
  bind.Field("blockTrans", _blockTrans);
  bind.Field("unlockAchievementTrans", _unlockAchievementTrans);
  bind.Field("popupOutOfMove", _popupOutOfMove);
  bind.Field("endPos", _endPos);
  bind.Field("duration", _duration);
  bind.Field("delay", _delay);
}

void Noti::OnCreate() {
  SingletonComponent::OnCreate();
  _startPos = _notiTrans->anchoredPosition.y;
  _notiTrans->SetActive(false);
  Screens::OnUnloaded().Subscribe(this, &Noti::ClearForNewScreen);
}

// The screen that raised the blocker is no longer there to lower it.
void Noti::ClearForNewScreen() {
  DisplayBlock(false);
  _popupOutOfMove->SetActive(false);
  _unlockAchievementTrans->DestroyChildren();
}

void Noti::ShowNoti(const std::string& content, std::optional<float> seconds) {
  if (std::exchange(_isNotiShowing, true)) return;
  _notiTrans->SetActive(true);
  _notiContent->SetText(content);
  const float shown = seconds.value_or(_delay);
  Tweens::AnchorPosY(_notiTrans, _endPos, _duration)
      .SetEase(Ease::OutBack)
      .OnComplete([this, shown] { After(shown, [this] { HideToast(); }); });
}

void Noti::HideToast() {
  Tweens::AnchorPosY(_notiTrans, _startPos, _duration).SetEase(Ease::InBack).OnComplete([this] {
    _isNotiShowing = false;
    _notiTrans->SetActive(false);
  });
}

void Noti::ShowOutoMove(int value, Action callback) {
  _popupOutOfMove->SetActive(true);
  _popupOutOfMove->ShowOutoMove(value, std::move(callback));
}

void Noti::ShowLoadingAd(Action callback) {
  GlobalSetting::Instance().SetLoadingText(true);
  After(kLoadingAdSeconds, [callback] {
    GlobalSetting::Instance().SetLoadingText(false);
    Call(callback);
  });
}

}  // namespace roost
