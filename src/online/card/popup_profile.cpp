/*
 * Fills the profile card from one UserDataProfile and handles its buttons. Show opens the popup,
 * then hands the profile to OpenOtherProfilePlayer, which sets pictures and labels, shows or hides
 * the owner's buttons, and ends with Check to tidy the totals. The isPlayer flag decides between
 * the player's own card, with live figures from PlayerData, and another player's, which shows what
 * the profile carries. The editor and the settings are opened from the callback given to Hide.
 */
#include "online/card/popup_profile.h"

#include "data/config/web_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/settings/popup_setting.h"
#include "online/card/popup_edit_profile.h"
#include "online/profile/profile_pictures.h"
#include "online/profile/profile_player_manager.h"
#include "online/profile/string_help.h"
#include "platform/layout/binder.h"
#include "platform/outside/browser.h"
#include "platform/outside/share.h"
#include "services/ads/iaa_manager.h"

namespace roost {
ROOST_COMPONENT(Popup_Profile);

void Popup_Profile::Bind(Binder& bind) {
  bind.Field("Name", _name);
  bind.Field("Avatar", _avatar);
  bind.Field("FrameAnim", _frameAnim);
  bind.Field("Theme_BG", _theme_BG);
  bind.Field("Theme_Flag", _theme_Flag);
  bind.Field("Theme_RuyBang", _theme_RuyBang);
  bind.Field("EditProfile", _editProfile);
  bind.Field("InviteButton", _inviteButton);
  bind.Field("LevelTxt", _levelTxt);
  bind.Field("CreateDayTxt", _createDayTxt);
  bind.Field("NoteTxt", _noteTxt);
  bind.Field("FirstTryWinTxt", _firstTryWinTxt);
  bind.Field("AreaCompleteTxt", _areaCompleteTxt);
  bind.Field("CostumeOwnerTxt", _costumeOwnerTxt);
  bind.Handler("OnClickSettingProfileButton", &Popup_Profile::OnClickSettingProfileButton);
  bind.Handler("OnClickSetting", &Popup_Profile::OnClickSetting);
  bind.Handler("Close", &Popup_Profile::Close);
  bind.Handler("OnInviteButtonClick", &Popup_Profile::OnInviteButtonClick);
  bind.Handler("OpenOurApp", &Popup_Profile::OpenOurApp);
  bind.Handler("TurnOnOffNote", &Popup_Profile::TurnOnOffNote);
}

// The subject is looked up at each opening, so the share sheet follows the language in use at that
// time.
void Popup_Profile::Show(UserDataProfile data, bool isPlayer) {
  subject = GameLanguage::Get("txt_profile_share_subject");
  // Every way out of the card takes the banner with it.
  SingletonPopup::Show([] { IAAManager::ShowBanner(true); }, true,
                       [] { IAAManager::HideBanner(true, true); });
  OpenOtherProfilePlayer(std::move(data), isPlayer);
}

// Packs the default name into a copy, so the profile held by ProfilePlayerManager is not changed
// by showing a sample.
void Popup_Profile::ShowSample() {
  UserDataProfile sample = ProfilePlayerManager::Instance().userProfile;
  sample.Pack(GameLanguage::Get("txt_player_default"));
  Show(sample, true);
}

// Takes the profile by value because the player's own figures are written over it below; the
// caller's profile keeps its values.
void Popup_Profile::OpenOtherProfilePlayer(UserDataProfile profile, bool isPlayer) {
  _avatar->SetPicture(ProfilePictures::Avatar(profile.avatar));
  ProfilePictures::DressFrame(_frameAnim->SkeAnim(), profile.frame);
  using enum ProfilePictures::ThemeItem;
  _theme_BG->SetPicture(ProfilePictures::Theme(profile.theme, BG));
  _theme_Flag->SetPicture(ProfilePictures::Theme(profile.theme, Flag));
  _theme_RuyBang->SetPicture(ProfilePictures::Theme(profile.theme, RuyBang));

  // On the player's own card the first-try wins and the level come from PlayerData, so they are
  // current even when the stored profile lags. The other two totals are shown as the profile has
  // them.
  if (isPlayer) {
    profile.SetFirstTryWinCount(PlayerData::TotalFirstWin.Get());
    profile.level = PlayerData::HighestLevel.Get();
  }
  // Everything below but the level came from the player it shows, so none of it is markup.
  _name->SetLiteral(StringHelp::GetNameInGame(profile.playerName));
  _levelTxt->SetLiteral(GameLanguage::Get("txt_profile_level", profile.level));
  _firstTryWinTxt->SetLiteral(profile.firstTryWinCount);
  _areaCompleteTxt->SetLiteral(profile.areaCompleteCount);
  _costumeOwnerTxt->SetLiteral(profile.costumeOwnerCount);
  _createDayTxt->SetLiteral(profile.firstCreate);
  _noteTxt->SetLiteral(GameLanguage::Get("txt_profile_playing_since", profile.firstCreate));

  _editProfile->SetActive(isPlayer);
  // Without a store page there is nothing to share.
  _inviteButton->SetActive(isPlayer && !WebConfig::Instance().storePage.empty());
  // Must follow the SetLiteral calls above, since Check works on the text the labels already hold.
  Check();
}

void Popup_Profile::Check() {
  for (const Ref<Label>& count : {_firstTryWinTxt, _areaCompleteTxt, _costumeOwnerTxt}) {
    // Empty, or a count not known yet, which comes packed as wide as its field: "--".
    const std::string& text = count->Text();
    // An empty text and one made of dashes both give npos here, so "", "--" and "0" are replaced,
    // while "12" or "10" stays.
    if (text == "0" || text.find_first_not_of('-') == std::string::npos) {
      count->SetLiteral(UserDataProfile::kUnknownCount);
    }
  }
}

void Popup_Profile::OnClickSettingProfileButton() {
  Hide([] {
    IAAManager::HideBanner(true, true);
    Popup_EditProfile::Instance().Show();
  });
}

void Popup_Profile::OnClickSetting() {
  Hide([] {
    IAAManager::HideBanner(true, true);
    PopupSetting::Instance().Show();
  });
}

void Popup_Profile::ShareLink_Game() { Share::Open(subject, WebConfig::Instance().storePage); }

void Popup_Profile::OpenOurApp() { Browser::Open(WebConfig::Instance().storePage); }

// A name that matches no node is ignored. The toggle reads the node's own flag, so a hidden parent
// does not affect it.
void Popup_Profile::TurnOnOffNote(const std::string& name) {
  if (Node* note = GetNode().Find(name)) note->SetActive(!note->IsActiveSelf());
}

}  // namespace roost
