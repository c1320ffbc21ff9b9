#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/core/ref.h"

namespace roost {

class Label;

/// Tells where candy comes from, and starts the next level to earn some.
class PopupEarnCandy : public SingletonPopup<PopupEarnCandy> {
 public:
  /// `isPack`: opened over a pack, which stays open. Otherwise the event-pack window closes first.
  void Show(bool isPack);
  void ShowSample() override { Show(true); }
  /// Plays the next level. Lives are not asked for: the level screen asks.
  void OnclickPlay();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Label> _button;
  bool _isPack = false;
};

}  // namespace roost
