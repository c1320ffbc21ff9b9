/*
 * Takes a full-screen ad from loading through showing to closing, with two flags that allow one
 * showing per load.
 */
#include "platform/outside/ads/full_screen_ad.h"

#include "platform/engine.h"
#include "platform/outside/ads/placeholder_ad.h"

namespace roost {

void FullScreenAd::Load() {
  if (_isLoading || _isReady) return;
  _isLoading = true;
  Ask("Load", [this](bool succeeded) {
    _isLoading = false;
    _isReady = succeeded;
    ReportLoad(succeeded);
  });
}

void FullScreenAd::Show() {
  // Readiness is used up at the call, not at the answer, so a second `Show` in between fails.
  Ask("Show", [this, wasReady = std::exchange(_isReady, false)](bool succeeded) {
    if (wasReady && succeeded) {
      Present();
    } else {
      showFailed(wasReady ? "The ad could not be displayed" : "No ad is loaded");
    }
  });
}

void FullScreenAd::Present() {
  const bool isVideo = Kind() == AdFormat::Rewarded;
  PlaceholderAd::Open(isVideo, [self = Ref<FullScreenAd>(this), isVideo](bool watched) {
    Engine::Post([self, earned = isVideo && watched] {
      if (self && earned) self->rewarded();
      // Tested again, because a `rewarded` listener may have destroyed the ad.
      if (self) self->closed();
    });
  });
  opened();
  ReportImpression();
}

}  // namespace roost
