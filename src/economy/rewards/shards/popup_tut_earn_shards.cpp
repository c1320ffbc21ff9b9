/*
 * Shows the next level's number on the play button and routes both ways out through one hide step.
 * The banner ad goes up in the callback of the show and comes down in the callback of the hide,
 * before any follow-up runs.
 */
#include "economy/rewards/shards/popup_tut_earn_shards.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/live.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "framework/global_setting.h"
#include "framework/screens/manager.h"
#include "level/intros/popup_hidden_birds.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"

namespace roost {
namespace {

void StartLevel() {
  // Hidden-bird mode goes through its own popup instead of loading the game screen from here.
  if (GlobalSetting::ModeGame == MODEGAME::HIDDEN_BIRD) return PopupHiddenBirds::Instance().Show();
  Manager::Load("Game");
}

void OfferLives() { PopupLiveRefill::Instance().Open(); }

}  // namespace

ROOST_COMPONENT(PopupTutEarnShards);

void PopupTutEarnShards::Bind(Binder& bind) {
  bind.Field("playTxt", _playTxt);
  bind.Handler("OnClickPlay", &PopupTutEarnShards::OnClickPlay);
  bind.Handler("Close", [this] { HideThen({}); });
}

void PopupTutEarnShards::Show() {
  _playTxt->SetText(GameLanguage::Get("txt_play_level", PlayerData::HighestLevel.Get()));
  BasePopup::Show([] { IAAManager::ShowBanner(true); });
}

void PopupTutEarnShards::OnClickPlay() {
  // The choice is made at the tap, before the hide: without a life to play on, the refill popup
  // follows instead of the level.
  HideThen(DataManager::Live().CanPlay() ? StartLevel : OfferLives);
}

void PopupTutEarnShards::HideThen(Action next) {
  Hide([next] {
    IAAManager::HideBanner(true, true);
    Call(next);
  });
}

}  // namespace roost
