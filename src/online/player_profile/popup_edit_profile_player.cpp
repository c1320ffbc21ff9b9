/*
 * Lets the player type a name and pick an avatar for the plain profile. Show fills the field and
 * the preview from PlayerData and spawns the avatar buttons. A click changes only _shownAvatar and
 * the preview; OnSaveAll hands both values to PlayerProfileManager.
 */
#include "online/player_profile/popup_edit_profile_player.h"

#include "data/player/player_data.h"
#include "online/card/popup_profile.h"
#include "online/player_profile/player_profile_manager.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupEditProfilePlayer);

void PopupEditProfilePlayer::Bind(Binder& bind) {
  bind.Field("nameInput", _nameInput);
  bind.Field("avaPrefabs", _avaPrefabs);
  bind.Field("avaProfile", _avaProfile);
  bind.Field("transformIns", _transformIns);
  bind.Field("imgAva", _imgAva);
  bind.Handler("OnSaveAll", &PopupEditProfilePlayer::OnSaveAll);
  bind.Handler("Close", &PopupEditProfilePlayer::Close);
}

void PopupEditProfilePlayer::Show() {
  _nameInput->SetText(PlayerData::PlayerName.Get());
  // Stores the name as the field holds it, which may differ from the text it was given.
  PlayerData::PlayerName.Set(_nameInput->Text());
  SpawnAva();
  // Set before any click, so saving without picking an avatar sends the stored one again.
  _shownAvatar = PlayerData::AvatarName.Get();
  _avaProfile->SetPicture(ProfilePictures::Avatar(_shownAvatar));
  PlayerProfileManager::GetAvatar(_avaProfile);
  SingletonPopup::Show();
}

void PopupEditProfilePlayer::SpawnAva() {
  for (const std::string& name : _imgAva) {
    auto& ava = _avaPrefabs.Instantiate<AvaController>(*_transformIns);
    ava.Init(name);
    // The handler refers to the very avatar whose button it sits on, and so reads its name at the
    // click.
    ava.ButtonAvatar().onClick.Add(this, "OnClickAvatar", [this, &ava] { OnClickAvatar(ava); });
  }
}

void PopupEditProfilePlayer::OnClickAvatar(AvaController& ava) {
  _shownAvatar = ava.Name();
  _avaProfile->SetPicture(ProfilePictures::Avatar(_shownAvatar));
}

void PopupEditProfilePlayer::OnSaveAll() {
  PlayerProfileManager::SendName(_nameInput->Text());
  PlayerProfileManager::SendAvatar(_shownAvatar);
}

void PopupEditProfilePlayer::Close() {
  // The card gets the public profile from ProfilePlayerManager, not the values edited here, and
  // opens as the player's own.
  Hide([] { Popup_Profile::Instance().Show(ProfilePlayerManager::Instance().userProfile, true); });
}

}  // namespace roost
