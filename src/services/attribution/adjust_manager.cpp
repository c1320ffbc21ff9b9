/*
 * Sends game events and ad revenue to the attribution service. The public reports follow one path:
 * return if there is no instance, let GlobalEventManager mirror the call, then hand it to
 * Attribution, with Describe turning an AdjustEvent into its name and token. Reports that carry
 * money also add the amount to the player's value, ad revenue by way of TrackAdRevenue. The tokens
 * are loaded in OnCreate.
 */
#include "services/attribution/adjust_manager.h"

#include "data/player/user_data.h"
#include "platform/core/json_record.h"
#include "platform/layout/binder.h"
#include "platform/outside/ads/ad.h"
#include "services/analytics/global_event_manager.h"

namespace roost {

ROOST_COMPONENT(AdjustManager);

namespace {

void TrackAdRevenue(const Attribution::AdRevenue& report) {
  Attribution::TrackAdRevenue(report);
  UserData::AddUserValue(report.revenue.amount, true);
}

}  // namespace

void AdjustManager::OnTrackEvent(AdjustEvent event) {
  if (!Exists()) return;
  GlobalEventManager::Instance().OnTrackEvent();
  Attribution::TrackEvent(Instance().Describe(event));
}

void AdjustManager::OnTrackRevenueEvent(AdjustEvent event, double value,
                                        const std::string& currency) {
  if (!Exists()) return;
  GlobalEventManager::Instance().OnTrackRevenueEvent();
  Attribution::TrackEvent(Instance().Describe(event), {value, currency});
  UserData::AddUserValue(value, true);
}

void AdjustManager::OnTrackMaxAdRevenue(const AdInfo& adInfo) {
  if (!Exists()) return;
  GlobalEventManager::Instance().OnTrackMaxAdRevenue();
  TrackAdRevenue({.source = "applovin_max_sdk",
                  .revenue = {adInfo.revenue, "USD"},
                  .network = adInfo.networkName,
                  .unit = adInfo.adUnitIdentifier,
                  .placement = adInfo.placement});
}

void AdjustManager::OnTrackAdMobAdRevenue(const AdValue& adValue, const std::string& adNetwork,
                                          const std::string& adUnit,
                                          const std::string& adPlacement) {
  if (!Exists()) return;
  GlobalEventManager::Instance().OnTrackAdMobAdRevenue();
  // Unlike the MAX report, the currency comes with the value here instead of being fixed to USD.
  TrackAdRevenue({.source = "admob_sdk",
                  .revenue = {adValue.Amount(), adValue.currencyCode},
                  .network = adNetwork,
                  .unit = adUnit,
                  .placement = adPlacement});
}

void AdjustManager::OnCreate() {
  SingletonComponent::OnCreate();
  _tokens = LoadTable<decltype(_tokens)>("config/attribution.json");
}

Attribution::AccountEvent AdjustManager::Describe(AdjustEvent event) {
  // operator[] adds an empty token for an event missing from the table, so the method cannot be
  // const and the event is still reported under its name.
  return {std::string(EnumName(event)), _tokens[event]};
}

}  // namespace roost
