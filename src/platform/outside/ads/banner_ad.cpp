/*
 * Shows a banner as a layout on the persistent stage. Loading, showing and hiding all end in
 * `Refresh`, which matches the view to the flags and reports an impression when one is due.
 */
#include "platform/outside/ads/banner_ad.h"

#include "platform/engine.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"

namespace roost {

BannerAd::BannerAd(Service network, std::string unitId, BannerSize size)
    : Ad(network, AdFormat::Banner, std::move(unitId)), _size(size) {}

BannerAd::~BannerAd() {
  if (_view) _view->Destroy();
}

void BannerAd::Load(const Json::Object& extras) {
  Ask("Load", [this](bool succeeded) { OnLoadAnswered(succeeded); }, extras);
}

void BannerAd::Show() {
  Record("Show");
  _isShown = true;
  Refresh();
}

void BannerAd::Hide() {
  Record("Hide");
  _isShown = false;
  Refresh();
}

void BannerAd::OnLoadAnswered(bool succeeded) {
  if (succeeded) {
    const Template layout(_size == BannerSize::Adaptive ? "outside/adaptive_banner"
                                                        : "outside/standard_banner");
    // A reload keeps the existing view.
    if (!_view) _view = layout.Build(Stage::Persistent());
    _isImpressionDue = true;
    Refresh();
  }
  ReportLoad(succeeded);
}

void BannerAd::Refresh() {
  if (!_view) return;
  _view->SetActive(_isShown);
  // The flag is cleared only while the banner is shown, so a hidden load keeps its impression for
  // later, and hiding and showing again doesn't count twice.
  if (!_isShown || !std::exchange(_isImpressionDue, false)) return;
  Engine::Post([self = Ref<BannerAd>(this)] {
    if (self) self->ReportImpression();
  });
}

}  // namespace roost
