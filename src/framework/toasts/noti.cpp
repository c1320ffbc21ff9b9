/*
 * Shows toasts one at a time and switches the layers that lie over the screens. `ShowNoti` slides
 * a toast in or queues it; after the slide and the wait, `HideToast` slides it out and `ShowNext`
 * takes the next from the queue. `_isNotiShowing` stays set from the start of the first slide to
 * the end of the second. Unloading a screen clears the other layers but leaves the toasts running.
 */
#include "framework/toasts/noti.h"

#include <algorithm>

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
  // Read before a slide moves the node, since this is the height to which `HideToast` returns it.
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
  if (_isNotiShowing) {
    const bool told = content == _shown || std::ranges::any_of(_waiting, [&](const Toast& toast) {
                        return toast.content == content;
                      });
    // A repeated text is dropped together with its `seconds`, so the time first asked for stands.
    if (!told) _waiting.push_back({content, seconds});
    return;
  }
  _isNotiShowing = true;
  _shown = content;
  _notiTrans->SetActive(true);
  _notiContent->SetText(content);
  const float shown = seconds.value_or(_delay);
  Tweens::AnchorPosY(_notiTrans, _endPos, _duration)
      .SetEase(Ease::OutBack)
      .OnComplete([this, shown] { After(shown, [this] { HideToast(); }); });
}

void Noti::HideToast() {
  Tweens::AnchorPosY(_notiTrans, _startPos, _duration).SetEase(Ease::InBack).OnComplete([this] {
    // Has to be cleared before `ShowNext`, or `ShowNoti` would put the next toast back into the
    // queue.
    _isNotiShowing = false;
    _notiTrans->SetActive(false);
    ShowNext();
  });
}

void Noti::ShowNext() {
  if (_waiting.empty()) return;
  // Moved out first, because `pop_front` destroys the entry.
  const Toast next = std::move(_waiting.front());
  _waiting.pop_front();
  ShowNoti(next.content, next.seconds);
}

void Noti::ShowOutoMove(int value, Action callback) {
  _popupOutOfMove->SetActive(true);
  _popupOutOfMove->ShowOutoMove(value, std::move(callback));
}

void Noti::ShowLoadingAd(Action callback) {
  GlobalSetting::Instance().SetLoadingText(true);
  After(kLoadingAdSeconds, [callback] {
    // Hidden before the callback runs, so that a callback can put the text up again.
    GlobalSetting::Instance().SetLoadingText(false);
    Call(callback);
  });
}

}  // namespace roost
