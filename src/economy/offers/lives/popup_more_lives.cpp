/*
 * Offers a refill for coins or for a video. OnFirstActive starts the countdown and writes the ad
 * count and the price, Show raises the balance layer, and a successful purchase or video ends in
 * Hide, with no reward icons to queue.
 */
#include "economy/offers/lives/popup_more_lives.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/offers/lives/lives_refill.h"
#include "economy/offers/lives/popup_extra_lives.h"
#include "economy/offers/offer_steps.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupMoreLives);

void PopupMoreLives::Bind(Binder& bind) {
  bind.Field("curLive", _curLive);
  bind.Field("nextLiveTime", _nextLiveTime);
  bind.Field("adsLive", _adsLive);
  bind.Field("price", _price);
  bind.Handler("OnClickReFill", &PopupMoreLives::OnClickReFill);
  bind.Handler("AdsGiveCurLive", &PopupMoreLives::AdsGiveCurLive);
  bind.Handler("ShowPopupExtraLives", &PopupMoreLives::ShowPopupExtraLives);
  bind.Handler("Close", &PopupMoreLives::Hide);
}

void PopupMoreLives::OnFirstActive() {
  Run(LivesRefill::CountDown(_curLive, _nextLiveTime));
  _adsLive->SetText(GameLanguage::Get("txt_lives_free") +
                    Format(" {0}/{1}", PlayerData::AdsMoreLive.Get(), PlayerData::MaxAds));
  _price->SetText(std::to_string(AppConfig::Instance().LiveRefillPrice));
}

void PopupMoreLives::Show(bool) {
  // Must be named in full: this class's own Show hides the base's, and a plain Show() would call
  // this function again without end.
  BasePopup::Show();
  ActionEvent::OnSetLayerCanvasBallance(true);
}

void PopupMoreLives::Hide() {
  BasePopup::Hide([] {
    if (IsOnHome()) ActionEvent::OnSetLayerCanvasBallance(false);
  });
}

void PopupMoreLives::OnClickReFill() {
  // The result is tested only for being there. When it is empty nothing was bought, and the popup
  // stays open.
  if (LivesRefill::BuyForCoins({})) Hide();
}

void PopupMoreLives::AdsGiveCurLive() {
  LivesRefill::WatchVideo(*this, "txt_no_ads", [this] { Hide(); });
}

void PopupMoreLives::ShowPopupExtraLives() {
  // Calls the base Hide because this class's own takes no callback, and the next popup has to be
  // opened from one.
  BasePopup::Hide([] { PopupExtraLives::Instance().Show(); });
}

}  // namespace roost
