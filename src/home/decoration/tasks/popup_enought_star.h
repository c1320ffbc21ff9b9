#pragma once

#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;

/// Says that stars are won by playing, and offers the next level. Until its button has been used
/// once, a hand points there and the close button comes late.
class PopupEnoughtStar : public SingletonPopup<PopupEnoughtStar> {
 public:
  /// Replaces any open popup. It invites to play when `isPlay`, and else says that stars are short.
  void Show(bool isPlay);
  void ShowSample() override { Show(false); }

  void OnlickPlayGame();
  void Close() { OnHide({}); }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  void SetTut5();
  void OnHide(Action callback);
  static void CheckModeGame();

  Ref<Label> _levelTxt;
  Ref<Node> _playWording;
  Ref<Node> _notEnoughWording;
  Ref<Node> _hand;
  Ref<Node> _closeButton;
};

}  // namespace roost
