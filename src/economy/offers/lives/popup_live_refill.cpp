/*
 * Runs the popup for a player short of lives: it shows a countdown, the refill price and the ad
 * count, and turns its buttons into a grant or a move to the pack popup. Open fills the labels
 * before it shows the popup. Refill and a finished video both end in CloseWith, which hides the
 * popup and, on the home screen, queues the lives as a reward to collect. The ways out in this
 * class lead through OnHide, which stops the countdown and undoes the home screen's banner and
 * layer change.
 */
#include "economy/offers/lives/popup_live_refill.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/offers/lives/lives_refill.h"
#include "economy/offers/lives/popup_live_pack.h"
#include "economy/offers/offer_steps.h"
#include "economy/rewards/reward_gain.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupLiveRefill);

void PopupLiveRefill::Bind(Binder& bind) {
  bind.Field("textCurrentLive", _textCurrentLive);
  bind.Field("textTimeCounter", _textTimeCounter);
  bind.Field("textButtonFree", _textButtonFree);
  bind.Field("textButtonRefill", _textButtonRefill);
  bind.Field("textAdTag", _textAdTag);
  bind.Handler("Refill", &PopupLiveRefill::Refill);
  bind.Handler("WatchToGetLive", &PopupLiveRefill::WatchToGetLive);
  bind.Handler("OpenPackExtraLive", &PopupLiveRefill::OpenPackExtraLive);
  bind.Handler("Close", &PopupLiveRefill::Close);
}

void PopupLiveRefill::Open() {
  OnStart();
  Show([] {
    if (IsOnHome()) ShowOfferBanner();
    PlayerData::CountTotalAdVideoCTC.Add(1);
  });
  if (IsOnHome()) ActionEvent::OnSetLayerCanvasBallance(true);
}

void PopupLiveRefill::OnStart() {
  _textAdTag->SetText(
      GameLanguage::Get("txt_ad_tag", PlayerData::AdsMoreLive.Get(), PlayerData::MaxAds));
  // Stops a countdown left from an earlier Open, so that the one handle stands for the one
  // countdown that writes these labels.
  _countdown.Stop();
  _countdown = Run(LivesRefill::CountDown(_textCurrentLive, _textTimeCounter));
  _textButtonRefill->SetText(Format("{0}<br><sprite=0>{1}", GameLanguage::Get("txt_refill"),
                                    AppConfig::Instance().LiveRefillPrice));
  _textButtonFree->SetText("<sprite=8> " + GameLanguage::Get("txt_free"));
}

void PopupLiveRefill::OnHide(Action callback) {
  _countdown.Stop();
  Hide([callback] {
    if (IsOnHome()) {
      HideOfferBanner();
      ActionEvent::OnSetLayerCanvasBallance(false);
    }
    // Runs after the banner and layer are put back, so that what the callback opens, such as the
    // extra-lives pack, can set up its own.
    Call(callback);
  });
}

void PopupLiveRefill::CloseWith(int lives) {
  Close();
  if (!IsOnHome()) return;
  RewardGain::AddRewardCollect(LevelReward{REWARDGAINTYPE::LiveNumber, lives});
  ActionEvent::OnCallRewardGain();
}

void PopupLiveRefill::Refill() {
  // An empty result means that nothing was bought, and the popup stays open.
  if (const std::optional<int> lives = LivesRefill::BuyForCoins("liverefill")) CloseWith(*lives);
}

void PopupLiveRefill::WatchToGetLive() {
  LivesRefill::WatchVideo(*this, "txt_out_of_move", [this] { CloseWith(1); });
}

void PopupLiveRefill::OpenPackExtraLive() {
  OnHide([] { PopupLivePack::Instance().Open(LivePackType::Extra); });
}

}  // namespace roost
