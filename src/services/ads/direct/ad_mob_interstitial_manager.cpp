/*
 * Sets up the direct interstitial, counts its impressions and, after each one closes, chooses
 * which network loads the next.
 */
#include "services/ads/direct/ad_mob_interstitial_manager.h"

#include "data/player/user_data.h"
#include "platform/layout/binder.h"
#include "services/ads/ad_settings.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/max_applovin_manager.h"

namespace roost {

ROOST_COMPONENT(AdMobInterstitialManager);

AdMobInterstitialManager::AdMobInterstitialManager()
    : DirectFullScreenAd({.format = AdFormat::Interstitial,
                          .noun = "interstitial ad",
                          .subject = "Interstitial ad",
                          .lifetime = std::nullopt,
                          .loadsWhenMissed = true},
                         AdSettings::Instance().direct.interstitial) {}

void AdMobInterstitialManager::OnCreate() {
  DirectFullScreenAd::OnCreate();
  GetAd().impression.Subscribe(this, IAAManager::OnTrackInterShow);
}

// Replaces the base's plain reload, so both branches must start a load themselves. The count comes
// first, so that this closing already weighs in the choice: a count of 20 stays here, 21 passes to
// mediation.
void AdMobInterstitialManager::OnClosed() {
  UserData::AddInterCount(true);
  if (IAAManager::IsInterMediated()) {
    MaxApplovinManager::OnLoadInter();
  } else {
    LoadAd();
  }
}

}  // namespace roost
