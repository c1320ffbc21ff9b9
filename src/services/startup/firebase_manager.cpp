/*
 * Brings the Firebase services up and gates what leaves the game on that. OnFirstActive subscribes
 * to the events of GlobalEventManager and TrackingManager, then runs Init, which asks for the
 * dependency check and waits until OnDependenciesChecked answers. A good answer sets
 * _firebaseInitDone, which opens SendEvent and SetUserPropeties, and starts the fetch that ends in
 * ApplyRemoteValues. Init goes on after either answer and starts the ads without waiting for the
 * fetch.
 */
#include "services/startup/firebase_manager.h"

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "framework/global_setting.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/parse.h"
#include "platform/layout/binder.h"
#include "platform/outside/remote_config.h"
#include "platform/storage/prefs.h"
#include "services/ads/iaa_manager.h"
#include "services/analytics/global_event_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/startup/firebase_notification.h"

namespace roost {

ROOST_COMPONENT(FirebaseManager);

namespace {

constexpr float kStartDelay = 0.1;

// Runs after a successful fetch. Each number passes the current setting as its default, so a
// missing key keeps what the game already has: with an ad frequency of 30 and no
// "inter_frequency_time", 30 is set again.
void ApplyRemoteValues() {
  const auto number = FirebaseManager::GetNumberValue;
  const auto flag = FirebaseManager::GetBooleanValue;
  AppConfig& config = AppConfig::Instance();

  // A player keeps the start levels that were fetched first; their setters store them.
  if (!Prefs::Has(Const::CONFIG_INITIAL_BANNER_LEVEL)) {
    config.SetInitialBannerLevel(number("initial_banner_ad_level", config.InitialBannerLevel()));
  }
  if (!Prefs::Has(Const::CONFIG_INITIAL_INTERSTITIAL_LEVEL)) {
    config.SetInitialInterstitialLevel(
        number("initial_inter_ad_level", config.InitialInterstitialLevel()));
  }
  AppConfig::IsHybrid = flag("is_hybrid");
  config.InitialCollapsiveLevel =
      number("initial_collapsive_ad_level", config.InitialCollapsiveLevel);
  config.UseCollapsiveBanner = flag("use_collapsive_banner");
  config.SetAdFrequencyTime(number("inter_frequency_time", config.AdFrequencyTime()));
}

void LogAdSettings(const AppConfig& config) {
  Log::Error(Format("is_hybrid = {0}", AppConfig::IsHybrid));
  Log::Error(Format("initial_banner_ad_level = {0}", config.InitialBannerLevel()));
  Log::Error(Format("initial_inter_ad_level = {0}", config.InitialInterstitialLevel()));
  Log::Error(Format("inter_frequency_time = {0}", config.AdFrequencyTime()));
  Log::Error(
      Format("collapsive = {0}/{1}", config.InitialCollapsiveLevel, config.UseCollapsiveBanner));
}

}  // namespace

void FirebaseManager::SendEvent(const std::string& eName, const Analytics::Parameters& parameters) {
  if (!_firebaseInitDone) return;
  Analytics::LogEvent(eName, parameters);
  SetUserPropeties("build_number", std::to_string(GlobalSetting::Instance().BuildNumber));
}

void FirebaseManager::SetUserPropeties(const std::string& name, const std::string& property) {
  // Empty names and values are dropped as well, so a property cannot be cleared through here.
  if (!_firebaseInitDone || name.empty() || property.empty()) return;
  Analytics::SetUserProperty(name, property);
}

void FirebaseManager::FetchValue() {
  // Defaults come first: they hold until the fetch answers, and stay if it fails.
  AppConfig::Instance().SetDefaultConfigValue();
  RemoteConfig::FetchAndActivate([](bool succeeded) {
    if (succeeded) ApplyRemoteValues();
  });
}

int FirebaseManager::GetNumberValue(std::string_view valueName, int defaultValue) {
  const std::optional<std::string> text = RemoteConfig::Text(valueName);
  // Starts as the default, which is what a missing key or unreadable text returns: "12" gives 12,
  // while "abc" logs the warning and gives the default.
  int value = defaultValue;
  if (text && !ParseValue(*text, value)) {
    Log::Warning(Format("The remote value \"{0}\" is not a whole number", valueName));
  }
  return value;
}

bool FirebaseManager::GetBooleanValue(std::string_view valueName) {
  return RemoteConfig::Flag(valueName);
}

void FirebaseManager::OnFirstActive() {
  GlobalEventManager::EvtSendEvent.Subscribe(this, &FirebaseManager::SendEvent);
  TrackingManager::TrackEvent.Subscribe(this, &FirebaseManager::SendEvent);
  GlobalEventManager::EvtUpdateUserProperties.Subscribe(this, &FirebaseManager::SetUserPropeties);
  TrackingManager::UpdateUserProperty.Subscribe(this, &FirebaseManager::SetUserPropeties);
  Run(Init());
}

Steps FirebaseManager::Init() {
  co_await Seconds(kStartDelay);
  Analytics::CheckDependencies(Owned([this](bool available) { OnDependenciesChecked(available); }));
  // Waits for an answer, not for success, so a failed check still lets the loading screen and the
  // ads go on.
  co_await Until([this] { return _checkAnswered; });
  AppConfig::FirebaseLoaded = true;
  if (AppConfig::Instance().IsDebug) LogAdSettings(AppConfig::Instance());
  IAAManager::OnInit();
}

void FirebaseManager::OnDependenciesChecked(bool available) {
  // Set before the early return, or Init would wait forever after a failed check.
  _checkAnswered = true;
  if (!available) return;
  _firebaseInitDone = true;
  FetchValue();
  Analytics::SetCollectionEnabled(true);
  FirebaseNotification::LogNoticesFor(*this);
}

}  // namespace roost
