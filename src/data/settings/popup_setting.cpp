/*
 * Runs the settings popup: creation fills in the switches, theme, account and version and hides
 * the buttons that have nothing to offer, and each tap is then passed on to the part of the game
 * it concerns. The language, policy, community and survey popups open through `OnHide`, so this
 * popup and its banners are dealt with before the next one shows. The developer handlers test
 * `IsHack` themselves and do not rely on their panel being hidden.
 */
#include "data/settings/popup_setting.h"

#include <algorithm>

#include "data/config/app_config.h"
#include "data/config/web_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/settings/popup_join_community.h"
#include "data/settings/popup_language.h"
#include "data/settings/popup_policy.h"
#include "data/sound/sound_manager.h"
#include "economy/store/iap_controller.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "framework/toasts/noti.h"
#include "level/board/game_manager.h"
#include "online/backend/play_fab_manager.h"
#include "online/social/facebook_login_manager.h"
#include "online/social/popup_infor.h"
#include "platform/core/device.h"
#include "platform/layout/binder.h"
#include "platform/outside/ads/ad_network.h"
#include "platform/outside/browser.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_input.h"
#include "services/ads/iaa_manager.h"
#include "services/survey/popup_survey_player.h"

namespace roost {
namespace {

constexpr int kHackCoins = 1'000'000;
constexpr int kHackShards = 1000;
constexpr int kHighestHackLevel = 5000;

bool IsHack() { return AppConfig::Instance().IsHack; }

void Toast(const std::string& text) { Noti::Instance().ShowNoti(text); }

}  // namespace

ROOST_COMPONENT(PopupSetting);

void PopupSetting::Bind(Binder& bind) {
  _switches.Bind(bind);
  bind.Field("themeImg", _themeImg);
  bind.Field("darkTheme", _darkTheme);
  bind.Field("lightTheme", _lightTheme);
  bind.Field("themeTxt", _themeTxt);
  bind.Field("saveProgressButtObj", _saveProgressButtObj);
  bind.Field("useProfileObj", _useProfileObj);
  bind.Field("homeObj", _homeObj);
  bind.Field("rateObj", _rateObj);
  bind.Field("consentObj", _consentObj);
  bind.Field("communityObj", _communityObj);
  bind.Field("surveyObj", _surveyObj);
  bind.Field("versionText", _versionText);
  bind.Field("playFabIDText", _playFabIDText);
  bind.Field("playerID", _playerID);
  bind.Field("hackContainer", _hackContainer);
  bind.Field("hackLevel", _hackLevel);

  bind.Handler("Close", &PopupSetting::Close);
  bind.Handler("OnClickEditTheme", &PopupSetting::OnClickEditTheme);
  bind.Handler("ShowPopupLanguage", &PopupSetting::ShowPopupLanguage);
  bind.Handler("ShowPopupPolicy", &PopupSetting::ShowPopupPolicy);
  bind.Handler("OnClickJoinCommunity", &PopupSetting::OnClickJoinCommunity);
  bind.Handler("ShowPopupRate", &PopupSetting::ShowPopupRate);
  bind.Handler("ShowPopupSurvey", &PopupSetting::ShowPopupSurvey);
  bind.Handler("ShowPopupRemoveAds", &PopupSetting::ShowPopupRemoveAds);
  bind.Handler("OnClickRestorePurchase", &PopupSetting::OnClickRestorePurchase);
  bind.Handler("OnClickSaveProgress", &PopupSetting::OnClickSaveProgress);
  bind.Handler("OnClickUseProfile", &PopupSetting::OnClickUseProfile);
  bind.Handler("OnClickEditControl", &PopupSetting::OnClickEditControl);
  bind.Handler("LoadAndShowCmpFlow", &PopupSetting::LoadAndShowCmpFlow);
  bind.Handler("Home", &PopupSetting::Home);
  bind.Handler("HackAddCoin", &PopupSetting::HackAddCoin);
  bind.Handler("HackAddShard", &PopupSetting::HackAddShard);
  bind.Handler("HackButtonSetLevel", &PopupSetting::HackButtonSetLevel);
  bind.Handler("HackReload", &PopupSetting::HackReload);
}

// `Show` does not repeat this work itself, so a value that can change while the popup exists needs
// its own refresh, as the theme has in `OnClickEditTheme`.
void PopupSetting::OnCreate() {
  _switches.Show();
  ShowTheme();
  ShowAccount();
  // With the labels "Version" and "Build", version 1.4.0 and build number 52, this reads "Version
  // 1.4.0 - Build 52".
  _versionText->SetText(Format("{0} {1} - {2} {3}", GameLanguage::Get("txt_version"),
                               Device::AppVersion(), GameLanguage::Get("txt_build_number"),
                               GlobalSetting::Instance().BuildNumber));

  const WebConfig& web = WebConfig::Instance();
  // `ShowPopupRate` opens its address unchecked and `LoadAndShowCmpFlow` falls back on the privacy
  // page, so a button whose address is empty must stay hidden.
  _rateObj->SetActive(!web.storePage.empty());
  _consentObj->SetActive(!web.privacyPage.empty());
  _communityObj->SetActive(PopupJoinCommunity::HasAnyPage());
  _surveyObj->SetActive(!PopupSurveyPlayer::IsAnswered());
  _homeObj->SetActive(GlobalSetting::Scene == SCENE::GAME_PLAY);
  _hackContainer->SetActive(IsHack());
}

void PopupSetting::ShowTheme() {
  // Zero is the light theme, and any other id shows as dark.
  const bool isDark = PlayerData::IdTheme.Get() != 0;
  _themeImg->SetPicture(isDark ? _darkTheme : _lightTheme);
  _themeTxt->SetKey(isDark ? "txt_dark" : "txt_light");
}

void PopupSetting::ShowAccount() {
  // The social login needs the backend session, which the device opens from its login level.
  const bool social = FacebookLoginManager::isLogin;
  const bool canLogIn = GlobalSetting::Scene == SCENE::HOME && PlayFabManager::CanSend();
  // At most one of the two account buttons shows: the login while it is possible and not yet done,
  // the profile once it is. Neither shows in a level before the login.
  _saveProgressButtObj->SetActive(!social && canLogIn);
  _useProfileObj->SetActive(social);

  // The id from the layout is used until the backend exists and has a non-empty one. If both are
  // empty, the label is hidden.
  std::string id = _playerID;
  if (auto* backend = PlayFabManager::Find(); backend && !backend->myID.empty()) id = backend->myID;
  _playFabIDText->SetLiteral(GameLanguage::Get("txt_player_id", id));
  _playFabIDText->SetActive(!id.empty());
}

void PopupSetting::Show() {
  BasePopup::Show([] { IAAManager::ShowBanner(true); });
}

// The order matters: the callback may open a popup that asks for a banner of its own, as the
// language popup does, and hiding the banners after it would work against that request. `Close`
// passes an empty action, so the callback goes through `Call`.
void PopupSetting::OnHide(Action callback) {
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

void PopupSetting::OnClickEditTheme() {
  // Swaps 0 and 1, as 1 - 0 = 1 and 1 - 1 = 0. This works only while those two are the only ids: a
  // 2 would become -1.
  PlayerData::IdTheme.Set(1 - PlayerData::IdTheme.Get());
  ShowTheme();
  // Sent after the new id is stored, so that listeners which read it find the new theme.
  ActionEvent::OnChangeTxt();
}

void PopupSetting::ShowPopupLanguage() {
  OnHide([] { PopupLanguage::Instance().Show(); });
}

void PopupSetting::ShowPopupPolicy() {
  OnHide([] { PopupPolicy::Instance().Show(); });
}

void PopupSetting::OnClickJoinCommunity() {
  OnHide([] { PopupJoinCommunity::Instance().Show(); });
}

void PopupSetting::ShowPopupRate() { Browser::Open(WebConfig::Instance().storePage); }

void PopupSetting::ShowPopupSurvey() {
  OnHide([] { PopupSurveyPlayer::Instance().Show(); });
}

void PopupSetting::ShowPopupRemoveAds() { SoundManager::Instance().PlayUIButtonClick(); }

void PopupSetting::OnClickRestorePurchase() { IAPController::Instance().Restore(); }

void PopupSetting::OnClickSaveProgress() {
  Hide();
  FacebookLoginManager::Instance().OnclickLoginFaceBook();
}

void PopupSetting::OnClickUseProfile() {
  Hide([] { PopupInfor::Instance().Show(); });
}

void PopupSetting::OnClickEditControl() { Toast(GameLanguage::Get("txt_coming_soon")); }

void PopupSetting::LoadAndShowCmpFlow() {
  // An empty error means the form did its work; anything else opens the privacy page instead.
  AdNetwork::ShowConsentForm([](const std::string& error) {
    if (!error.empty()) Browser::Open(WebConfig::Instance().privacyPage);
  });
}

void PopupSetting::Home() {
  // The exchange returns the old value and leaves true behind, so the first tap finds false and
  // goes on, and later ones return here. Despite its name, the flag means that leaving has already
  // begun.
  if (std::exchange(_isCanShowHome, true)) return;
  OnHide([] {
    // The level is looked up only after the popup has hidden, and may be gone by then.
    if (auto* game = GameManager::Find()) game->Home();
  });
}

void PopupSetting::HackAddCoin() {
  if (!IsHack()) return;
  PlayerData::TotalCoin.Add(kHackCoins);
  Toast("THEM 1M COINS");
}

void PopupSetting::HackAddShard() {
  if (!IsHack()) return;
  // The sum stops at the limit of an int, so repeated taps cannot make the count wrap round.
  PlayerData::SetBirdShards(SaturatingAdd(PlayerData::BirdShards, kHackShards));
  Toast("THEM 1000 SHARDS");
}

void PopupSetting::HackButtonSetLevel() {
  int level = 0;
  // Text that does not parse as a number changes nothing.
  if (!IsHack() || !ParseValue(_hackLevel->Text(), level)) return;
  // The stored level is held between 1 and 5000: an entry of 0 stores 1, and 9000 stores 5000.
  PlayerData::HighestLevel.Set(std::clamp(level, 1, kHighestHackLevel));
  Toast(Format("SETUP LEVEL {0}", level));
}

void PopupSetting::HackReload() {
  if (IsHack()) OnHide([] { Manager::Load("Home"); });
}

}  // namespace roost
