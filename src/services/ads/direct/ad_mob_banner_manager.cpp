/*
 * Sets up the standard banner; a show request reuses the view there is and loads only when there
 * is none.
 */
#include "services/ads/direct/ad_mob_banner_manager.h"

#include "platform/layout/binder.h"
#include "services/ads/ad_settings.h"

namespace roost {

ROOST_COMPONENT(AdMobBannerManager);

AdMobBannerManager::AdMobBannerManager()
    : DirectBanner(AdSettings::Instance().direct.banner, BannerSize::Standard, "Banner") {}

void AdMobBannerManager::ShowAd() {
  if (!ShowExisting()) LoadAd();
}

}  // namespace roost
