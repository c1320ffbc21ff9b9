#pragma once

#include <optional>
#include <string>

#include "platform/outside/ads/banner_ad.h"
#include "platform/scene/component.h"

namespace roost {

/// What the direct network's two banners share. The view is made by the first load, shows as soon
/// as it has an ad, and stays until it is destroyed.
class DirectBanner : public Component {
 public:
  void HideAd();
  void DestroyAd() { _bannerView.reset(); }
  void LogResponseInfo() const;

 protected:
  /// `format` is the banner's name in revenue reports.
  DirectBanner(std::string unitId, BannerSize size, std::string format)
      : _unitId(std::move(unitId)), _size(size), _format(std::move(format)) {}

  void OnDestroy() override { DestroyAd(); }
  virtual void OnClicked() {}

  void Load(const Json::Object& extras);
  /// False when there is no view to show yet.
  bool ShowExisting();

 private:
  void CreateBannerView();

  std::string _unitId;
  BannerSize _size;
  std::string _format;
  std::optional<BannerAd> _bannerView;
};

}  // namespace roost
