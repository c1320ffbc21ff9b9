#pragma once

#include "framework/singleton.h"

namespace roost {

class AdMobAdaptiveBannerManager;
class AdMobAppOpenManager;
class AdMobBannerManager;
class AdMobInterstitialManager;

/// The wrapper around the direct network, which serves the adaptive banner, the first interstitials
/// and every app-open ad. It hands each request of `IAAManager` to the manager of that format. A
/// request made while there is no instance is dropped.
class AdMobManager : public SingletonComponent<AdMobManager> {
 public:
  static void OnShowBanner(bool isCollapsive);
  static void OnHideBanner();
  static void OnDestroyBanner();

  /// `callback` runs when the ad closes or fails to open, or at once when none is ready. In every
  /// case the gap before the next ad of that kind starts anew.
  static void OnLoadAppOpen();
  static void OnShowAppOpen(Action callback);
  static void OnLoadInter();
  static void OnShowInter(Action callback);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<AdMobBannerManager> _banner;
  Ref<AdMobAdaptiveBannerManager> _adaptiveBanner;
  Ref<AdMobAppOpenManager> _appOpen;
  Ref<AdMobInterstitialManager> _interstitial;
};

}  // namespace roost
