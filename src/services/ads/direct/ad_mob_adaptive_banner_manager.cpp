/*
 * Loads and shows the adaptive banner, with the collapsible form requested through an extra on the
 * load.
 */
#include "services/ads/direct/ad_mob_adaptive_banner_manager.h"

#include "platform/layout/binder.h"
#include "services/ads/ad_settings.h"

namespace roost {

ROOST_COMPONENT(AdMobAdaptiveBannerManager);

AdMobAdaptiveBannerManager::AdMobAdaptiveBannerManager()
    : DirectBanner(AdSettings::Instance().direct.adaptiveBanner, BannerSize::Adaptive,
                   "AdaptiveBanner") {}

void AdMobAdaptiveBannerManager::LoadAd(bool isCollapsive) {
  Json::Object extras;
  if (isCollapsive) extras.emplace_back("collapsible", "bottom");
  Load(extras);
}

void AdMobAdaptiveBannerManager::ShowAd(bool isCollapsive) {
  // Kept even when an existing view is shown, because the reload after a tap reads it.
  _isCollapsive = isCollapsive;
  if (!ShowExisting()) LoadAd(isCollapsive);
}

}  // namespace roost
