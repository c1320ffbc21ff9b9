#include "framework/popups/popup_manager.h"

#include <algorithm>

#include "framework/action_event.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/scene/stage.h"
#include "platform/ui/canvas.h"

namespace roost {

ROOST_COMPONENT(PopupManager);

PopupManager& PopupManager::Instance() {
  return _instance ? *_instance : LoadResource<PopupManager>("PopupManager");
}

Node& PopupManager::LoadResourceNode(const std::string& name) {
  Node& node = Template(name).Instantiate(Stage::Persistent());
  node.name = "[" + name + "]";
  return node;
}

void PopupManager::Bind(Binder& bind) {
  bind.Field("canvas", _canvas);
  bind.Field("parent", _parent);
  bind.Field("transparent", _transparent);
  bind.Field("adMask", _adMask);
  bind.Field("usingDefaultTransparent", _usingDefaultTransparent);
  bind.Field("fadeInTweenType", _fadeInTweenType);
  bind.Field("fadeOutTweenType", _fadeOutTweenType);
  bind.Field("fadeTweenTime", _fadeTweenTime);
  bind.Field("transparentAmount", _transparentAmount);
  bind.Handler("OnClickOverlay", &PopupManager::OnClickOverlay);
}

void PopupManager::OnCreate() {
  _instance = this;
  hasPopupShowing = false;
  _defaultSortingOrder = _canvas->order;
  _templates = Template::AllIn("PopupBase");
  ActionEvent::OnShowAdMask.Subscribe(this, &PopupManager::ShowAdMask);
  EvtPopupClose.Subscribe(this, &PopupManager::HandlePopupClose);
}

BasePopup& PopupManager::CheckInstancePopupPrebab(std::string_view className) {
  const auto source = std::ranges::find(_templates, className, &Template::Name);
  if (source == _templates.end()) {
    throw std::invalid_argument("No popup layout is called " + std::string(className));
  }
  BasePopup& popup = source->Instantiate<BasePopup>(*_parent);
  Run(DiscardUnlessShown(popup));
  return popup;
}

Steps PopupManager::DiscardUnlessShown(Ref<BasePopup> popup) {
  co_await EndOfFrame();
  if (popup && popup->_phase == BasePopup::Phase::Made) popup->GetNode().Destroy();
}

std::vector<BasePopup*> PopupManager::Stack() const {
  std::vector<BasePopup*> open;
  for (const Ref<BasePopup>& popup : _popupStacks) {
    if (popup) open.push_back(popup.Get());
  }
  return open;
}

BasePopup* PopupManager::PopTop() {
  const std::vector<BasePopup*> open = Stack();
  if (open.empty()) return nullptr;
  TakeOffStack(*open.back());
  return open.back();
}

void PopupManager::TakeOffStack(BasePopup& popup) {
  std::erase_if(_popupStacks, [&popup](const auto& each) { return !each || each == &popup; });
}

void PopupManager::MoveElementToTopStack(BasePopup& popup) {
  TakeOffStack(popup);
  _popupStacks.emplace_back(popup);
  popup.GetNode().BringToFront();
  FollowShownPopups();
}

void PopupManager::OderPopup(BasePopup& popup) {
  if (!hasPopupShowing) return popup.ActivePopup();
  if (popup._phase != BasePopup::Phase::Made) return;
  popup._phase = BasePopup::Phase::Queued;
  popup.SetActive(false);
  _popupQueue.emplace_back(popup);
}

void PopupManager::HandlePopupClose(BasePopup&) {
  std::erase(_popupQueue, nullptr);
  if (_popupQueue.empty()) return;
  BasePopup& next = *_popupQueue.front();
  _popupQueue.pop_front();
  next.SetActive(true);
  next.ActivePopup();
}

bool PopupManager::SequenceHidePopup() {
  const std::vector<BasePopup*> open = Stack();
  open.empty() ? FollowShownPopups() : open.back()->Hide();
  return !Stack().empty();
}

void PopupManager::DiscardAll() {
  for (Node* child : _parent->Children()) {
    if (child->Get<BasePopup>()) child->Destroy();
  }
  FollowShownPopups();
}

void PopupManager::OnClickOverlay() {
  if (const std::vector<BasePopup*> open = Stack(); !open.empty()) EvtTouchOverlay(*open.back());
}

void PopupManager::ChangeTransparentOrder(bool overlay) {
  FollowShownPopups();
  _usingDefaultTransparent ? ShowFade(overlay) : HideFade();
}

void PopupManager::FollowShownPopups() {
  BasePopup* highest = nullptr;
  for (const Node* child : _parent->Children()) {
    auto* popup = child->Get<BasePopup>();
    if (popup && (popup->IsShowed() || popup->_phase == BasePopup::Phase::Hiding)) highest = popup;
  }
  hasPopupShowing = highest != nullptr;
  highest ? PlaceOverlayBehind(*highest) : HideFade();
}

void PopupManager::PlaceOverlayBehind(BasePopup& popup) {
  _transparent->GetNode().BringToFront();
  _transparent->GetNode().SetSiblingIndex(popup.SortOrder());
}

void PopupManager::ShowFade(bool overlay) {
  _tween.Kill();
  _transparent->SetActive(true);
  if (overlay) {
    _tween = Tweens::Fade(_transparent, _transparentAmount, _fadeTweenTime)
                 .SetEase(_fadeInTweenType)
                 .SetRealTime();
  } else {
    _transparent->color.a = _transparentAmount;
  }
}

void PopupManager::HideFade() {
  _tween.Kill();
  _tween = Tweens::Fade(_transparent, 0, _fadeTweenTime)
               .SetEase(_fadeOutTweenType)
               .SetRealTime()
               .OnComplete([this] { DisableFadeBackground(); });
}

void PopupManager::EnableFadeBackground() { _transparent->SetActive(true); }

void PopupManager::DisableFadeBackground() { _transparent->SetActive(false); }

void PopupManager::SetSortingOrder(int order) { _canvas->order = order; }

}  // namespace roost
