#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/audio/sound_clip.h"

namespace roost {

/// Invites the player to review the game on its store page, and returns to the settings.
class PopupRate : public SingletonPopup<PopupRate> {
 public:
  /// Opens the store page; the popup stays.
  void Review();
  void Close(Action callback) { Hide(std::move(callback)); }
  void CloseToSetting();

 private:
  void Bind(Binder& bind) override;

  SoundClip _tapSound;
};

}  // namespace roost
