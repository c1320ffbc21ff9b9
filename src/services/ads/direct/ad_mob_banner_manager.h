#pragma once

#include "services/ads/direct/direct_banner.h"

namespace roost {

/// The direct network's banner of standard size. No screen shows it at present.
class AdMobBannerManager : public DirectBanner {
 public:
  AdMobBannerManager();

  void LoadAd() { Load({}); }
  void ShowAd();
};

}  // namespace roost
