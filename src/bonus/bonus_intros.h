#pragma once

#include "bonus/bonus_mode.h"
#include "data/config/const.h"
#include "framework/popups/singleton_popup.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"

namespace roost {

/// The popup that introduces one bonus game, and starts it.
template <class T, BonusMode Mode>
class BonusIntro : public SingletonPopup<T> {
 public:
  void Show() { BasePopup::Show(); }
  void OnClickPlay() {
    this->Hide([] { Manager::Load(Const::SCENE_BONUS, Mode); });
  }
  void Close() { this->Hide(); }

 private:
  void Bind(Binder& bind) override {
    bind.Handler("OnClickPlay", [this] { OnClickPlay(); });
    bind.Handler("Close", [this] { Close(); });
  }
};

/// How a bonus game is played, shown over the game the first time it runs.
template <class T>
class BonusTutorial : public SingletonPopup<T> {
 public:
  void Show() { BasePopup::Show(); }
  void Close() { this->Hide(); }

 private:
  void Bind(Binder& bind) override {
    bind.Handler("Close", [this] { Close(); });
  }
};

class PopupBirdConnect : public BonusIntro<PopupBirdConnect, BonusMode::CONNECT> {};
class PopupBirdConnectTut : public BonusTutorial<PopupBirdConnectTut> {};
class PopupTripleMath : public BonusIntro<PopupTripleMath, BonusMode::TRIPLEMATCH> {};
class PopupTripleMathTut : public BonusTutorial<PopupTripleMathTut> {};
class PopupPairsOfCard : public BonusIntro<PopupPairsOfCard, BonusMode::CARD> {};
class PopupPairsOfCardTut : public BonusTutorial<PopupPairsOfCardTut> {};

}  // namespace roost
