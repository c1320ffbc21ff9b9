#pragma once

#include <deque>
#include <vector>

#include "framework/popups/base_popup.h"
#include "platform/animation/tween.h"
#include "platform/layout/template.h"

namespace roost {

class Canvas;
class Graphic;

/// Owns the popup layer, which outlives screens: the popups' layouts, the stack of open popups, the
/// queue of waiting ones, the darkening overlay and the mask that shows under an ad.
class PopupManager : public Component {
 public:
  static inline bool hasPopupShowing = false;

  Event<BasePopup&> EvtPopupOpen;
  Event<BasePopup&> EvtPopupClose;
  /// With the top popup.
  Event<BasePopup&> EvtTouchOverlay;

  static PopupManager& Instance();

  /// Makes a copy of the layout `name` that outlives screens.
  template <class T>
  static T& LoadResource(const std::string& name) {
    return Template(name).ComponentOf<T>(LoadResourceNode(name));
  }

  template <class T>
  static T& CreateNewInstance() {
    return dynamic_cast<T&>(Instance().CheckInstancePopupPrebab(ClassNameOf(typeid(T))));
  }
  /// Makes the popup of that class. Throws when it has no layout.
  BasePopup& CheckInstancePopupPrebab(std::string_view className);
  const std::vector<Template>& PopupTemplates() const { return _templates; }

  static bool GetHasPopUp() { return hasPopupShowing; }
  /// The open popups, bottom first; one that is playing its hide clip is still among them.
  std::vector<BasePopup*> Stack() const;

  /// Shows `popup` now when none is showing, else once one closes.
  void OderPopup(BasePopup& popup);
  /// Hides the top popup. Returns whether the stack still holds any.
  bool SequenceHidePopup();
  /// Destroys every popup without running any of its callbacks.
  void DiscardAll();

  void OnClickOverlay();
  void ShowAdMask(bool shown) { _adMask->SetActive(shown); }
  void EnableFadeBackground();
  void DisableFadeBackground();
  void SetSortingOrder(int order);
  void ResetOrder() { SetSortingOrder(_defaultSortingOrder); }

 private:
  friend class BasePopup;

  static Node& LoadResourceNode(const std::string& name);
  static Steps DiscardUnlessShown(Ref<BasePopup> popup);

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void HandlePopupClose(BasePopup& closed);

  BasePopup* PopTop();
  void TakeOffStack(BasePopup& popup);
  void MoveElementToTopStack(BasePopup& popup);

  /// Puts the overlay behind the top popup and darkens it: gradually with `overlay`, else at once.
  void ChangeTransparentOrder(bool overlay);
  /// Puts the overlay behind the highest popup on screen, or fades it out when there is none.
  void FollowShownPopups();
  void PlaceOverlayBehind(BasePopup& popup);
  void ShowFade(bool overlay);
  void HideFade();

  static inline Ref<PopupManager> _instance;

  Ref<Canvas> _canvas;
  Ref<Node> _parent;
  Ref<Graphic> _transparent;
  Ref<Node> _adMask;
  bool _usingDefaultTransparent = true;
  Ease _fadeInTweenType = Ease::OutQuad;
  Ease _fadeOutTweenType = Ease::InQuad;
  float _fadeTweenTime = 0;
  float _transparentAmount = 1;

  std::vector<Template> _templates;
  std::vector<Ref<BasePopup>> _popupStacks;
  std::deque<Ref<BasePopup>> _popupQueue;
  int _defaultSortingOrder = 0;
  Tween _tween;
};

}  // namespace roost
