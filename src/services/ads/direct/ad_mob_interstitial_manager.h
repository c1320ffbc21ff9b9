#pragma once

#include "services/ads/direct/direct_full_screen_ad.h"

namespace roost {

/// The direct network's interstitial. It counts those that close, and once there have been enough
/// has the next one loaded by the mediation network.
class AdMobInterstitialManager : public DirectFullScreenAd {
 public:
  AdMobInterstitialManager();

 protected:
  void OnCreate() override;
  void OnClosed() override;
};

}  // namespace roost
