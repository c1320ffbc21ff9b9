/*
 * Shared base of the popups that announce a level: it writes the highest level into the label when
 * first active, and offers play and close.
 */
#pragma once

#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "framework/popups/singleton_popup.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

/// The popup that announces the next level's mode, and starts that level.
template <class T>
class ModeIntro : public SingletonPopup<T> {
 public:
  void OnClickPlay() {
    // The scene is loaded from the callback of Hide, not alongside it.
    this->Hide([] { Manager::Load(Const::SCENE_GAME); });
  }
  void Close() { this->Hide(); }

 protected:
  // A derived class that overrides this must call it, or the label and both handlers stay unbound.
  void Bind(Binder& bind) override {
    bind.Field("playLevelTxt", _playLevelTxt);
    bind.Handler("OnClickPlay", [this] { OnClickPlay(); });
    bind.Handler("Close", [this] { Close(); });
  }

 private:
  void OnFirstActive() override {
    _playLevelTxt->SetText(GameLanguage::Get("txt_level", PlayerData::HighestLevel.Get()));
  }

  Ref<Label> _playLevelTxt;
};

}  // namespace roost
