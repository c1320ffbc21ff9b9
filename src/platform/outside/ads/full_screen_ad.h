#pragma once

#include "platform/outside/ads/ad.h"

namespace roost {

/// An interstitial, a rewarded video or an app-open ad. Each load is good for one showing.
class FullScreenAd : public Ad {
 public:
  FullScreenAd(Service network, AdFormat format, std::string unitId)
      : Ad(network, format, std::move(unitId)) {}

  /// With the network's error.
  Event<const std::string&> showFailed;
  /// A video was watched to its end. This comes before `closed`.
  Event<> rewarded;

  /// Ends in `loaded` or `loadFailed`. Does nothing while a load is under way or an ad is ready.
  void Load();
  bool IsLoading() const { return _isLoading; }
  bool IsReady() const { return _isReady; }

  /// Ends in `showFailed`, or in `opened` and later `closed`.
  void Show();

  /// Gives up the ad that is ready, so that another can be loaded.
  void Discard() { _isReady = false; }

 private:
  void Present();

  bool _isLoading = false;
  bool _isReady = false;
};

}  // namespace roost
