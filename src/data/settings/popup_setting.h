#pragma once

#include "data/settings/switches.h"
#include "framework/popups/singleton_popup.h"

namespace roost {

class Label;
class TextInput;

/// The settings: the switches, the theme, and the ways to the language, privacy and community
/// popups, each of which returns here.
class PopupSetting : public SingletonPopup<PopupSetting> {
 public:
  void Show();
  /// Hides the popup and then the banners, and runs `callback`.
  void OnHide(Action callback);
  void Close() { OnHide({}); }

  void OnClickEditTheme();
  void ShowPopupLanguage();
  void ShowPopupPolicy();
  void OnClickJoinCommunity();
  void ShowPopupRate();
  /// Until the player has answered it.
  void ShowPopupSurvey();
  void ShowPopupRemoveAds();
  void OnClickRestorePurchase();
  void OnClickSaveProgress();
  void OnClickEditControl();
  /// Lets the player revise their consent to ads, or failing that read the privacy page.
  void LoadAndShowCmpFlow();
  /// Leaves the level. Only the first tap counts.
  void Home();

  // The developer panel. Each does nothing unless `AppConfig::IsHack`.
  void HackAddCoin();
  void HackAddShard();
  void HackButtonSetLevel();
  void HackReload();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowTheme();
  void ShowAccount();
  /// The social login's account.
  void OnClickUseProfile();

  Switches _switches;
  Ref<Image> _themeImg;
  Picture _darkTheme;
  Picture _lightTheme;
  Ref<Label> _themeTxt;
  Ref<Node> _saveProgressButtObj;
  Ref<Node> _useProfileObj;
  Ref<Node> _homeObj;
  Ref<Node> _rateObj;
  Ref<Node> _consentObj;
  Ref<Node> _communityObj;
  Ref<Node> _surveyObj;
  Ref<Label> _versionText;
  Ref<Label> _playFabIDText;
  /// Stands in for the backend's id until there is one.
  std::string _playerID;
  Ref<Node> _hackContainer;
  Ref<TextInput> _hackLevel;
  bool _isCanShowHome = false;
};

}  // namespace roost
