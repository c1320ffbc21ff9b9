#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class ClipPlayer;

/// A dialog over the darkening overlay. It is made from its layout for each opening and destroyed
/// once hidden. Concrete popups derive from `SingletonPopup`.
class BasePopup : public Component {
 public:
  /// With `overlay` the popup stacks on those that are open; without, it first closes them all. One
  /// that is already showing only comes to the top, and the callbacks are ignored.
  void Show(Action onShown = {}, bool overlay = true, Action onHidden = {});

  /// Plays the hide clip, during which taps are swallowed, and then removes the popup.
  void Hide();
  /// `onHidden` replaces the callback given to `Show`. It runs when the popup has left the screen,
  /// just before it is destroyed, so it may still use the popup's fields.
  void Hide(Action onHidden);
  /// Closes at once, without the hide clip.
  void HidePopupisHome();

  /// Shows the popup as soon as no other is showing, after running `initAction`.
  void Queue(Action initAction);
  void ActivePopup();

  /// Shows the popup with plausible arguments, for the gallery.
  virtual void ShowSample() { Show(); }

  bool IsShowed() const { return _phase == Phase::Waiting || _phase == Phase::Shown; }
  /// Hiding or hidden: it will not be shown again.
  bool IsGone() const { return _phase == Phase::Hiding || _phase == Phase::Removed; }

  /// The popup's place among the children of the popup layer.
  int SortOrder() const { return GetNode().SiblingIndex(); }
  /// -1 changes nothing.
  void ChangeSortOrder(int order);

  void Restyle(Appearance& look) const final;

 protected:
  /// Binds the clips and `canCloseWithOverlay`, and gives every popup the handler "Hide".
  void BindBase(Binder& bind) override;
  virtual void HandleCloseByOverlay(BasePopup& top);

 private:
  friend class PopupManager;

  enum class Phase { Made, Queued, Waiting, Shown, Hiding, Removed };

  float GetAnimationClipDuration(const std::string& clip) const;
  /// Returns how long the hidden popups take to go.
  float ForceHideAllCurrent();
  void AnimateShow();
  /// Plays `clip` and then runs `then`; at once when there is no such clip.
  void PlayThen(const std::string& clip, Action then);
  /// Calls `action` after `delay` seconds of real time, unless the popup is destroyed by then.
  void RunMethod(float delay, Action action);
  void Remove();

  Ref<ClipPlayer> _animator;
  std::string _showAnimationClip = "Show";
  std::string _hideAnimationClip = "Hide";
  bool _canCloseWithOverlay = false;

  Phase _phase = Phase::Made;
  bool _overlay = true;
  bool _appeared = false;
  Action _showCompletedCallback;
  Action _hideCompletedCallback;
  Action _initAction;
};

}  // namespace roost
