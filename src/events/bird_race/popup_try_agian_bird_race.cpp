/*
 * Asks whether to retry or leave a level that was given up, and ends the streak once the player
 * decides. Show stores two flags that steer the rest: isClick picks retry or quit for the main
 * button, and isClose tells whether the continue popup still stands beneath. LeaveLevel does the
 * actual leaving for both OnClick and Close.
 */
#include "events/bird_race/popup_try_agian_bird_race.h"

#include "data/config/const.h"
#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_more_lives.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "level/lose/popup_continue.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

// Added to the player's IQ on a retry; quitting leaves it alone here.
constexpr int kRetryIq = -3;

/// Ends the streak, and goes home or plays the level again. Opened by the quit warning, this
/// stands over the continue popup, which then leaves as its own buttons do.
void LeaveLevel(bool replay, bool overContinue) {
  ActionEvent::OnGetPrecessBaloonRace(-1, replay);
  ActionEvent::OnResetProcessBirdRace();
  if (replay) PlayerData::UpdateIQ(kRetryIq);
  // The continue popup is looked up only when the caller said it lies beneath. If it is not found,
  // the scene is loaded directly, so the level is left either way.
  PopupContinue* lost = overContinue ? PopupContinue::Find() : nullptr;
  if (lost) return lost->LeaveLevel(replay);
  Manager::Load(replay ? Const::SCENE_GAME : Const::SCENE_HOME);
}

}  // namespace

ROOST_COMPONENT(PopupTryAgianBirdRace);

void PopupTryAgianBirdRace::Bind(Binder& bind) {
  bind.Field("title", _title);
  bind.Field("describe", _describe);
  bind.Field("button", _button);
  bind.Field("immortalObj", _immortalObj);
  bind.Field("icon", _icon);
  bind.Handler("OnClick", &PopupTryAgianBirdRace::OnClick);
  bind.Handler("Close", &PopupTryAgianBirdRace::Close);
}

void PopupTryAgianBirdRace::Show(bool closeOnly, bool retries) {
  isClose = closeOnly;
  isClick = retries;
  const bool infinite = DataManager::Live().IsInfinityLive();
  if (isClick) {
    _title->SetText(GameLanguage::Get("txt_level", PlayerData::HighestLevel.Get()));
    _describe->SetText(GameLanguage::Get("txt_fail"));
    _button->SetText(GameLanguage::Get("txt_try_again"));
  } else {
    _title->SetText(GameLanguage::Get("txt_quit_level"));
    _describe->SetText(GameLanguage::Get(infinite ? "txt_quit_confirm" : "txt_quit_warning"));
    _button->SetText(GameLanguage::Get("txt_quit"));
  }
  _icon->SetActive(!infinite);
  _immortalObj->SetActive(infinite);
  BasePopup::Show();
}

void PopupTryAgianBirdRace::OnClick() {
  // Only a retry needs a life. Without one this popup stays open and the streak is not yet reset,
  // so the player can tap again after getting lives.
  if (isClick && !DataManager::Live().CanPlay()) {
    PopupMoreLives::Instance().Show(false);
    return;
  }
  // Both flags are copied into the callback, so it does not read the popup once that has hidden.
  Hide([replay = isClick, overContinue = isClose] { LeaveLevel(replay, overContinue); });
}

void PopupTryAgianBirdRace::Close() {
  // With the continue popup beneath, closing goes back to it and the streak stands. Otherwise
  // closing counts as quitting and loads the home scene.
  if (isClose) return Hide();
  Hide([] { LeaveLevel(false, false); });
}

}  // namespace roost
