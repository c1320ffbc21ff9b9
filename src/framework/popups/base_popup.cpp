#include "framework/popups/base_popup.h"

#include "framework/global_setting.h"
#include "framework/popups/popup_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {

void BasePopup::BindBase(Binder& bind) {
  _animator = GetNode().Get<ClipPlayer>();
  bind.Field("showAnimationClip", _showAnimationClip);
  bind.Field("hideAnimationClip", _hideAnimationClip);
  bind.Field("canCloseWithOverlay", _canCloseWithOverlay);
  bind.Handler("Hide", [this] { Hide(); });
}

void BasePopup::Restyle(Appearance& look) const {
  look.present &= _appeared;
  look.interactable &= _phase == Phase::Shown;
}

void BasePopup::Show(Action onShown, bool overlay, Action onHidden) {
  if (IsGone()) return;
  PopupManager& manager = PopupManager::Instance();
  if (IsShowed()) {
    if (GetAnimationClipDuration(_showAnimationClip) > 0) _animator->Play(_showAnimationClip);
    return manager.MoveElementToTopStack(*this);
  }

  _showCompletedCallback = std::move(onShown);
  _hideCompletedCallback = std::move(onHidden);
  _overlay = overlay;
  _phase = Phase::Waiting;
  const float wait = overlay ? 0 : ForceHideAllCurrent();
  manager.MoveElementToTopStack(*this);
  if (_canCloseWithOverlay)
    manager.EvtTouchOverlay.Subscribe(this, &BasePopup::HandleCloseByOverlay);
  GlobalSetting::AddPopupBase(*this);
  wait > 0 ? RunMethod(wait, [this] { AnimateShow(); }) : AnimateShow();
}

float BasePopup::ForceHideAllCurrent() {
  float wait = 0;
  while (BasePopup* top = PopupManager::Instance().PopTop()) {
    wait += top->GetAnimationClipDuration(_hideAnimationClip);
    top->Hide();
  }
  return wait;
}

void BasePopup::AnimateShow() {
  if (_phase != Phase::Waiting) return;
  _phase = Phase::Shown;
  _appeared = true;
  PopupManager::Instance().ChangeTransparentOrder(_overlay);
  PlayThen(_showAnimationClip, _showCompletedCallback);
  PopupManager::Instance().EvtPopupOpen(*this);
}

void BasePopup::Hide() {
  if (!IsShowed()) return;
  _phase = Phase::Hiding;
  PlayThen(_hideAnimationClip, [this] { Remove(); });
}

void BasePopup::Hide(Action onHidden) {
  _hideCompletedCallback = std::move(onHidden);
  Hide();
}

void BasePopup::HidePopupisHome() {
  if (!IsShowed()) return;
  Remove();
  PopupManager& manager = PopupManager::Instance();
  if (!manager.GetHasPopUp()) manager.DisableFadeBackground();
}

void BasePopup::HandleCloseByOverlay(BasePopup& top) {
  if (&top == this) Hide();
}

void BasePopup::Remove() {
  PopupManager& manager = PopupManager::Instance();
  _phase = Phase::Removed;
  manager.TakeOffStack(*this);
  SetActive(false);
  manager.EvtPopupClose(*this);
  Call(_hideCompletedCallback);
  GetNode().Destroy();
  manager.FollowShownPopups();
  manager.ResetOrder();
}

void BasePopup::Queue(Action initAction) {
  _initAction = std::move(initAction);
  PopupManager::Instance().OderPopup(*this);
}

void BasePopup::ActivePopup() {
  Call(_initAction);
  Show();
}

void BasePopup::ChangeSortOrder(int order) {
  if (order != -1) GetNode().SetSiblingIndex(order);
}

float BasePopup::GetAnimationClipDuration(const std::string& clip) const {
  return _animator && _animator->Has(clip) ? _animator->Length(clip) : 0;
}

void BasePopup::PlayThen(const std::string& clip, Action then) {
  const float length = GetAnimationClipDuration(clip);
  if (length <= 0) return Call(then);
  _animator->Play(clip);
  RunMethod(length, std::move(then));
}

void BasePopup::RunMethod(float delay, Action action) {
  Tweens::Delay(this, delay, [action = std::move(action)] { Call(action); }).SetRealTime();
}

}  // namespace roost
