/*
 * Owns the banner view that the direct banners share: loading creates it on demand, and hiding or
 * showing does nothing without one. Later loads reuse the view, so its handlers are attached once
 * per view.
 */
#include "services/ads/direct/direct_banner.h"

#include "platform/core/log.h"
#include "services/ads/direct/direct_ad_reports.h"

namespace roost {

void DirectBanner::HideAd() {
  if (_bannerView) _bannerView->Hide();
}

void DirectBanner::LogResponseInfo() const {
  if (_bannerView) Log::Info(_bannerView->ResponseInfo());
}

void DirectBanner::Load(const Json::Object& extras) {
  if (!_bannerView) CreateBannerView();
  _bannerView->Load(extras);
}

bool DirectBanner::ShowExisting() {
  if (_bannerView) _bannerView->Show();
  return _bannerView.has_value();
}

// Destroying the view drops its handlers with it, so each new one is wired here, before `Load`
// makes its first request.
void DirectBanner::CreateBannerView() {
  BannerAd& view = _bannerView.emplace(Service::DirectAds, _unitId, _size);
  ReportDirectAd(view, "Banner view", _format);
  view.loaded.Subscribe([](const std::string& response) {
    Log::Info("Banner view loaded an ad with response : " + response);
  });
  view.clicked.Subscribe(this, &DirectBanner::OnClicked);
  view.Show();
}

}  // namespace roost
