/*
 * Fills the popup with the profile's picture, frame, name and the backend id when it first becomes
 * active. Each way out ends in `Close`, which hides the popup and leads back to the settings; a
 * log-out only ends the login before that.
 */
#include "online/social/popup_infor.h"

#include "data/language/game_language.h"
#include "data/settings/popup_setting.h"
#include "online/backend/play_fab_manager.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "online/social/facebook_login_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupInfor);

void PopupInfor::Bind(Binder& bind) {
  bind.Field("avarImg", _avarImg);
  bind.Field("nameText", _nameText);
  bind.Field("idText", _idText);
  bind.Field("frameAnim", _frameAnim);
  bind.Handler("OnClickLogOut", &PopupInfor::OnClickLogOut);
  bind.Handler("Close", &PopupInfor::Close);
}

void PopupInfor::GetInfor() {
  const UserDataProfile& profile = ProfilePlayerManager::Instance().userProfile;
  _avarImg->SetPicture(ProfilePictures::Avatar(profile.avatar));
  ProfilePictures::DressFrame(_frameAnim->SkeAnim(), profile.frame);
  _nameText->SetLiteral(profile.VisibleName());
  // Without a backend client the text is still built, with an empty id.
  const PlayFabManager* client = PlayFabManager::Find();
  _idText->SetLiteral(GameLanguage::Get("txt_infor_id", client ? client->myID : ""));
}

void PopupInfor::OnClickLogOut() {
  // The log-out goes back to the device's account itself.
  FacebookLoginManager::Instance().LogOut();
  Close();
}

void PopupInfor::Close() {
  // The settings are shown from the callback given to `Hide`, so `Hide` decides when they appear.
  Hide([] { PopupSetting::Instance().Show(); });
}

}  // namespace roost
