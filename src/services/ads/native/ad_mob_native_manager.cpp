/*
 * Loads one native ad and fills the panel with it. `RequestNativeAd` shows the placeholder and
 * starts a loader, whose handlers either keep the ad and raise `_nativeAdLoaded` or schedule
 * another request. `OnFrame` takes that flag and calls `Display`, so the panel is filled from the
 * frame update and not from inside the loader's event.
 */
#include "services/ads/native/ad_mob_native_manager.h"

#include <algorithm>

#include "data/player/player_data.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ads/ad_settings.h"

namespace roost {
namespace {

/// The pause before a retry doubles this often: from 2 s to 64 s.
constexpr int kMaxRetryDoublings = 6;

}  // namespace

ROOST_COMPONENT(AdMobNativeManager);

void AdMobNativeManager::Bind(Binder& bind) {
  _adUnitID = AdSettings::Instance().direct.native;
  bind.Field("adUnitID", _adUnitID);
  bind.Field("AdLoaded", _adLoaded);
  bind.Field("AdLoading", _adLoading);
  bind.Field("AdIconTexture", _adIconTexture);
  bind.Field("AdHeadline", _adHeadline);
  bind.Field("AdBody", _adBody);
}

void AdMobNativeManager::OnFirstActive() {
  if (!PlayerData::IsNotRemoveAds.Get()) return GetNode().SetActive(false);
  RequestNativeAd();
}

void AdMobNativeManager::RequestNativeAd() {
  HandleContentShown(true, false);
  // The former ad and its flag go first, so that `OnFrame` can't display an ad from an earlier
  // request while the new one loads. Assigning `_loader` then destroys the former loader.
  _nativeAd.reset();
  _nativeAdLoaded = false;
  _loader = std::make_unique<NativeAdLoader>(_adUnitID);
  _loader->nativeAdLoaded.Subscribe(this, &AdMobNativeManager::HandleNativeAdLoaded);
  _loader->failedToLoad.Subscribe(this, &AdMobNativeManager::HandleAdFailedToLoad);
  _loader->LoadAd();
}

void AdMobNativeManager::HandleContentShown(bool adLoading, bool adLoaded) {
  _adLoading->SetActive(adLoading);
  _adLoaded->SetActive(adLoaded);
}

void AdMobNativeManager::HandleNativeAdLoaded(const std::shared_ptr<NativeAd>& ad) {
  Log::Info("Native ad loaded.");
  _retryAttempt = 0;
  // An ad that arrives before the last was shown replaces it, and the last goes back.
  _nativeAd = ad;
  _nativeAdLoaded = true;
}

void AdMobNativeManager::HandleAdFailedToLoad(const std::string& message) {
  Log::Info("Native ad failed to load: " + message);
  // Raised before use and capped: the first failure waits 2 s, the fourth 1 << 4 = 16 s, and from
  // the sixth on 64 s.
  _retryAttempt = std::min(_retryAttempt + 1, kMaxRetryDoublings);
  _retry.Stop();
  _retry = After(static_cast<float>(1 << _retryAttempt), [this] { RequestNativeAd(); });
}

void AdMobNativeManager::OnFrame() {
  // Reading the flag also clears it, so each loaded ad is displayed once and other frames cost
  // only this test.
  if (std::exchange(_nativeAdLoaded, false)) Display();
}

void AdMobNativeManager::Display() {
  const Picture icon = _nativeAd ? _nativeAd->GetIconTexture() : Picture();
  // A missing ad and an ad without an icon end alike: both the placeholder and the panel are
  // hidden. Past this point `_nativeAd` is not null.
  if (!icon) {
    Log::Error("Error GetIconTexture");
    HandleContentShown(false, false);
    return;
  }
  _adIconTexture->SetPicture(icon);
  _adHeadline->SetLiteral(_nativeAd->GetHeadlineText());
  _adBody->SetLiteral(_nativeAd->GetBodyText());
  HandleContentShown(false, true);

  // Registration ties each part of the ad to the node that shows it. A failure is only logged, and
  // the panel stays up.
  if (!_nativeAd->RegisterIconImageGameObject(_adIconTexture->GetNode()))
    Log::Error("Fail to register ad icon gameobject");
  if (!_nativeAd->RegisterHeadlineTextGameObject(_adHeadline->GetNode()))
    Log::Error("Fail to register ad headline gameobject");
  if (!_nativeAd->RegisterBodyTextGameObject(_adBody->GetNode()))
    Log::Error("Fail to register ad body gameobject");
}

}  // namespace roost
