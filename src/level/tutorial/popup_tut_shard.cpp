/*
 * Shows one of two forms: a plain one with a close button, or a guiding one with a button to the
 * bird collection and, two seconds later, a hand. The banner is asked for once the popup is up and
 * hidden again on either way out, as both go through OnHide.
 */
#include "level/tutorial/popup_tut_shard.h"

#include "data/config/game_config.h"
#include "framework/global_setting.h"
#include "home/screen/home_manager.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

constexpr float kHandDelay = 2;

}  // namespace

ROOST_COMPONENT(PopupTutShard);

void PopupTutShard::Bind(Binder& bind) {
  bind.Field("buttonClose", _buttonClose);
  bind.Field("buttonGoToMyBird", _buttonGoToMyBird);
  bind.Field("handPointer", _handPointer);
  bind.Handler("Close", &PopupTutShard::Close);
  bind.Handler("OpenMyBird", &PopupTutShard::OpenMyBird);
}

void PopupTutShard::Show() {
  // Decided once, so that the buttons and the later hand agree.
  const bool leadsOn = !GameConfig::MyBirdOpened.Get() && GlobalSetting::Scene == SCENE::HOME;
  _buttonClose->SetActive(!leadsOn);
  _buttonGoToMyBird->SetActive(leadsOn);
  BasePopup::Show([this, leadsOn] {
    IAAManager::ShowBanner(true);
    if (leadsOn) After(kHandDelay, [this] { _handPointer->SetActive(true); });
  });
}

void PopupTutShard::OpenMyBird() {
  OnHide([] {
    // Runs only after the popup has hidden; without a home manager it simply closes.
    if (auto* home = HomeManager::Find()) home->OnClickMyBird();
  });
}

void PopupTutShard::OnHide(Action callback) {
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

}  // namespace roost
