/*
 * Shows the language picker with a banner; a choice goes first through an ad, then the hiding of
 * popup and banners, and only then to the change of language.
 */
#include "data/settings/popup_language.h"

#include "data/language/game_language.h"
#include "data/settings/popup_setting.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

// The language is set before the home screen loads, so that texts looked up there come in the new
// one.
void ChangeLanguage(const std::string& code) {
  GameLanguage::SetLanguage(code);
  ActionEvent::OnLiveTime();
  Manager::Load("Home");
}

}  // namespace

ROOST_COMPONENT(PopupLanguage);

void PopupLanguage::Bind(Binder& bind) {
  bind.Handler("Close", &PopupLanguage::Close);
  bind.Handler("SetLanguage", &PopupLanguage::SetLanguage);
}

void PopupLanguage::OnCreate() {
  // A language without a mark in the layout simply gets no tick.
  if (Node* mark = GetNode().Find(GameLanguage::CurrentCode())) mark->SetActive(true);
}

void PopupLanguage::Show() {
  BasePopup::Show([] { IAAManager::ShowBanner(true); });
}

void PopupLanguage::Close() {
  OnHide([] { PopupSetting::Instance().Show(); });
}

void PopupLanguage::OnHide(Action callback) {
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

void PopupLanguage::SetLanguage(const std::string& code) {
  IAAManager::ShowInter(Owned([this, code] { OnHide([code] { ChangeLanguage(code); }); }),
                        AdLocation::ChangeLanguage);
}

}  // namespace roost
