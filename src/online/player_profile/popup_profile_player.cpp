/*
 * Shows the player's own plain profile from PlayerData, with the avatar coming through
 * PlayerProfileManager. Editing hides this popup and opens the plain editor.
 */
#include "online/player_profile/popup_profile_player.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "online/player_profile/player_profile_manager.h"
#include "online/player_profile/popup_edit_profile_player.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupProfilePlayer);

void PopupProfilePlayer::Bind(Binder& bind) {
  bind.Field("ava", _ava);
  bind.Field("playerName", _playerName);
  bind.Field("hightLevels", _hightLevels);
  bind.Field("firstWin", _firstWin);
  bind.Handler("OnClickEditProfile", &PopupProfilePlayer::OnClickEditProfile);
  bind.Handler("Close", &PopupProfilePlayer::Close);
}

void PopupProfilePlayer::Show() {
  Init();
  // Init has already filled the labels before the popup opens; it is passed again as the callback
  // to refresh them. Both runs ask for the avatar, so it must stay harmless to repeat.
  SingletonPopup::Show(Owned([this] { Init(); }));
}

void PopupProfilePlayer::Init() {
  _firstWin->SetLiteral(std::to_string(PlayerData::TotalFirstWin.Get()));
  _hightLevels->SetLiteral(GameLanguage::Get("txt_profile_level", PlayerData::HighestLevel.Get()));
  // The device's id stays private: a player without a name is shown as a player.
  const std::string name = PlayerData::PlayerName.Get();
  if (name.empty()) {
    // The default name is given as a language key, while a real name is set literally so that it
    // is not read as a key or markup.
    _playerName->SetKey("txt_player_default");
  } else {
    _playerName->SetLiteral(name);
  }
  PlayerProfileManager::GetAvatar(_ava);
}

void PopupProfilePlayer::OnClickEditProfile() {
  Hide([] { PopupEditProfilePlayer::Instance().Show(); });
}

}  // namespace roost
