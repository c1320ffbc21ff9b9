#pragma once

#include "services/ads/direct/direct_banner.h"

namespace roost {

/// The direct network's full-width banner. A tapped one is replaced by a fresh one.
class AdMobAdaptiveBannerManager : public DirectBanner {
 public:
  AdMobAdaptiveBannerManager();

  void LoadAd(bool isCollapsive);
  /// A banner that exists already is shown as it is; `isCollapsive` then holds for the next one.
  void ShowAd(bool isCollapsive);

 private:
  void OnClicked() override { LoadAd(_isCollapsive); }

  bool _isCollapsive = false;
};

}  // namespace roost
