#pragma once

#include "framework/popups/singleton_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

/// The plain profile: the player's name, avatar, level and first-try wins.
class PopupProfilePlayer : public SingletonPopup<PopupProfilePlayer> {
 public:
  void Show();
  void ShowSample() override { Show(); }
  void OnClickEditProfile();
  void Close() { Hide(); }

 private:
  void Bind(Binder& bind) override;
  void Init();

  Ref<Image> _ava;
  Ref<Label> _playerName;
  Ref<Label> _hightLevels;
  Ref<Label> _firstWin;
};

}  // namespace roost
