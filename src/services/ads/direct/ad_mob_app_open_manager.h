#pragma once

#include "services/ads/direct/direct_full_screen_ad.h"

namespace roost {

/// The direct network's app-open ad, which is offered whenever the player comes back to the game.
class AdMobAppOpenManager : public DirectFullScreenAd {
 public:
  AdMobAppOpenManager();

 protected:
  void OnCreate() override;
};

}  // namespace roost
