#pragma once

#include <optional>

#include "framework/singleton.h"
#include "platform/outside/ads/banner_ad.h"
#include "platform/outside/ads/full_screen_ad.h"

namespace roost {

/// The wrapper around the mediation network, which serves the bottom banner, every rewarded video
/// and the later interstitials. `IAAManager` decides what may show; this loads, shows and reports.
/// A request made while there is no instance is dropped.
class MaxApplovinManager : public SingletonComponent<MaxApplovinManager> {
 public:
  MaxApplovinManager();

  static void OnLoadBanner();
  static void OnShowBanner();
  static void OnHideBanner();
  static void OnDestroyBanner();
  /// Whether the banner is on the screen now.
  static bool IsBannerShown();

  static void OnLoadInter();
  /// With no interstitial ready, `closeCallback` runs at once.
  static void OnShowInter(Action closeCallback);

  static void OnLoadVideo();
  /// With no video ready it shows a toast, starts a load and runs no callback.
  static void OnShowVideo(Action rewardCallback, Action closeCallback, Action clickCallback);

 protected:
  void OnCreate() override;
  void OnDestroy() override { _banner.reset(); }

 private:
  /// A full-screen format, whose failed loads are tried again after ever longer pauses.
  struct Slot {
    FullScreenAd ad;
    int retryAttempt = 0;
    StepsHandle retry = {};
    Action closeCallback = {};
  };

  void KeepLoaded(Slot& slot);
  void ListenToInterstitial();
  void ListenToVideo();
  void EndShow(Slot& slot);
  void OnAdRevenuePaidEvent(const AdInfo& adInfo);

  std::optional<BannerAd> _banner;
  Slot _inter;
  Slot _video;
  Action _videoRewardCallback;
  Action _videoClickCallback;
};

}  // namespace roost
