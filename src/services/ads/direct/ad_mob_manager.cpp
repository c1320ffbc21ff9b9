/*
 * Forwards static requests to the bound manager of each ad format. Show requests for full-screen
 * ads wrap the caller's callback, so that the shared ad state in `IAAManager` is put right before
 * the caller goes on.
 */
#include "services/ads/direct/ad_mob_manager.h"

#include "platform/layout/binder.h"
#include "services/ads/direct/ad_mob_adaptive_banner_manager.h"
#include "services/ads/direct/ad_mob_app_open_manager.h"
#include "services/ads/direct/ad_mob_banner_manager.h"
#include "services/ads/direct/ad_mob_interstitial_manager.h"
#include "services/ads/iaa_manager.h"

namespace roost {

ROOST_COMPONENT(AdMobManager);

namespace {

// The stamp is held by reference and written when the ad ends, so it must outlive the returned
// action; both callers pass static members. The callback is held by copy.
Action EndingTheAd(DateTime& lastTimeShown, Action callback) {
  return [&lastTimeShown, callback] {
    IAAManager::OnShowAdMask(false);
    lastTimeShown = DateTime::Now();
    // Runs last, so a callback that asks for another ad finds the mask down and the new gap
    // already counting.
    Call(callback);
  };
}

}  // namespace

void AdMobManager::OnShowBanner(bool isCollapsive) {
  if (auto* self = Find()) self->_adaptiveBanner->ShowAd(isCollapsive);
}

void AdMobManager::OnHideBanner() {
  if (auto* self = Find()) self->_adaptiveBanner->HideAd();
}

// Takes down both banners, whereas showing and hiding concern the adaptive one alone.
void AdMobManager::OnDestroyBanner() {
  if (!Exists()) return;
  Instance()._banner->DestroyAd();
  Instance()._adaptiveBanner->DestroyAd();
}

void AdMobManager::OnLoadAppOpen() {
  if (auto* self = Find()) self->_appOpen->LoadAd();
}

void AdMobManager::OnShowAppOpen(Action callback) {
  if (auto* self = Find())
    self->_appOpen->ShowAd(EndingTheAd(IAAManager::LastTimeShowAppOpen, callback));
}

void AdMobManager::OnLoadInter() {
  if (auto* self = Find()) self->_interstitial->LoadAd();
}

void AdMobManager::OnShowInter(Action callback) {
  if (!Exists()) return;
  Instance()._interstitial->ShowAd(EndingTheAd(IAAManager::LastTimeShowInter, callback));
}

void AdMobManager::Bind(Binder& bind) {
  bind.Field("banner", _banner);
  bind.Field("adaptiveBanner", _adaptiveBanner);
  bind.Field("appOpen", _appOpen);
  bind.Field("interstitial", _interstitial);
}

}  // namespace roost
