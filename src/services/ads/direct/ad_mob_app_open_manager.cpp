/*
 * Sets up an app-open ad that expires and offers it each time the engine reports a return to the
 * foreground. Whether it is shown is left to `IAAManager`.
 */
#include "services/ads/direct/ad_mob_app_open_manager.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/layout/binder.h"
#include "services/ads/ad_settings.h"
#include "services/ads/iaa_manager.h"

namespace roost {

ROOST_COMPONENT(AdMobAppOpenManager);

namespace {

constexpr double kLifetimeHours = 4;

}  // namespace

// With `loadsWhenMissed` off, a request that finds nothing held loads nothing, while one that
// finds a stale ad still replaces it.
AdMobAppOpenManager::AdMobAppOpenManager()
    : DirectFullScreenAd({.format = AdFormat::AppOpen,
                          .noun = "app open ad",
                          .subject = "App open ad",
                          .lifetime = TimeSpan::FromHours(kLifetimeHours),
                          .loadsWhenMissed = false},
                         AdSettings::Instance().direct.appOpen) {}

void AdMobAppOpenManager::OnCreate() {
  DirectFullScreenAd::OnCreate();
  Engine::OnForeground().Subscribe(this, [] {
    Log::Info("App State changed to : Foreground");
    IAAManager::ShowAppOpen({});
  });
}

}  // namespace roost
