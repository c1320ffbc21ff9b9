#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/layout/binder.h"

namespace roost {

/// A card about a way to play, with nothing to do but close it.
template <class T>
class ModeCard : public SingletonPopup<T> {
 public:
  /// `callback` runs once the card has gone.
  void Show(Action callback = {}) { BasePopup::Show({}, true, std::move(callback)); }
  void Close() { this->Hide(); }

 private:
  void Bind(Binder& bind) override {
    bind.Handler("Close", [this] { Close(); });
  }
};

class PopupHiddenBirdTut : public ModeCard<PopupHiddenBirdTut> {};
class PopupMoveLimitTut : public ModeCard<PopupMoveLimitTut> {};
class PopupRescueTut : public ModeCard<PopupRescueTut> {};
class PopupAdventureComing : public ModeCard<PopupAdventureComing> {};

class PopupEventAdventure : public ModeCard<PopupEventAdventure> {
 public:
  void Open() { Show(); }
};

}  // namespace roost
