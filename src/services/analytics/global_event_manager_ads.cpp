/*
 * Turns the growth of the player's ad totals and the ad networks' revenue notices into analytics
 * events. FollowAds subscribes to the PlayerData events; each total is described by an AdCounter,
 * and when its event fires the shared handler reads the total, builds the parameters and sends the
 * event, its second name, its milestone copy and its attribution report. Revenue notices skip the
 * counters: the two OnTrackAdImpression methods bring them into one AdInfo shape, and
 * TrackImpression sends them as ad_impression.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "data/player/player_data.h"
#include "platform/core/enum_names.h"
#include "platform/outside/ads/ad.h"
#include "platform/outside/ads/ad_network.h"
#include "services/analytics/global_event_manager.h"
#include "services/attribution/adjust_manager.h"

namespace roost {
namespace {

using enum FirebaseEvent;

/// What is sent when one of the ad totals grows: the event, then its milestone copy.
struct AdCounter {
  // A reference, so the copies of this struct kept in the handlers read the live total, not its
  // value at subscription.
  const StoredInt& total;
  FirebaseEvent event;
  /// A second name for the event. Those that have one also carry "placement".
  std::optional<FirebaseEvent> alias = {};
  std::optional<AdjustEvent> attribution = {};
  bool carriesLevel = true;
};

/// The numbers of finished videos at which the player moves into the next group of viewers.
constexpr std::array kViewerGroups{5, 10, 20, 50, 100, 200};

Analytics::Parameters ParametersOf(const AdCounter& counter, std::optional<AdLocation> location) {
  // Counters without a level send the login day alone: the basic parameters and any location are
  // left out.
  if (!counter.carriesLevel) return {{"on_login_day", PlayerData::GameLoginDay.Get()}};
  Analytics::Parameters parameters = GlobalEventManager::BasicParameters();
  if (location) parameters.emplace_back("ad_location", EnumName(*location));
  // The same location again under a second key. The event and its alias share one list, so both
  // carry it.
  if (location && counter.alias) parameters.emplace_back("placement", EnumName(*location));
  return parameters;
}

}  // namespace

void GlobalEventManager::OnTrackAdImpression(const AdInfo& adInfo) {
  TrackImpression("AppLovin", adInfo);
}

void GlobalEventManager::OnTrackAdImpressionAdMob(double value, const std::string& adNetwork,
                                                  const std::string& adUnit,
                                                  const std::string& adFormat) {
  // Fills AdInfo by position, so a change to its field order must be carried over here.
  TrackImpression("GoogleAdMob", {adNetwork, adUnit, adFormat, "", value});
}

void GlobalEventManager::FollowAds() {
  const auto track = [](const AdCounter& counter, std::optional<AdLocation> location = {}) {
    const int total = counter.total.Get();
    const Analytics::Parameters parameters = ParametersOf(counter, location);
    Send(counter.event, parameters);
    if (counter.alias) Send(*counter.alias, parameters);
    // Compares exact totals, so the 20th finished video sets the property to "20" and it stays
    // there until the 50th.
    if (counter.event == reward_completed && std::ranges::count(kViewerGroups, total) > 0) {
      SetProperty(UserProperty::ad_video_player, std::to_string(total));
    }
    if (IsTrackedAmount(total)) SendCopy(counter.event, total, parameters);
    if (counter.attribution) AdjustManager::OnTrackEvent(*counter.attribution);
  };
  const auto follow = [&](auto& changed, AdCounter counter) {
    // The handler copies the counter and `track`, as both are gone once FollowAds returns. The
    // pack accepts events with or without a location; with none, `track` falls back to its empty
    // default.
    changed.Subscribe(this, [=](auto... location) { track(counter, location...); });
  };

  using Data = PlayerData;
  using enum AdjustEvent;
  follow(Data::EvtTotalAdInterShown,
         {Data::CountTotalAdInterShown, inter_shown, interstitial_show});
  follow(Data::EvtTotalAdInterClicked, {Data::CountTotalAdInterClicked, inter_clicked});
  // The empty braces skip the alias, which comes before the attribution event.
  follow(Data::EvtTotalAdVideoCTC, {Data::CountTotalAdVideoCTC, reward_ctc, {}, EVENT_REWARD_CTW});
  follow(Data::EvtTotalAdVideoShown,
         {Data::CountTotalAdVideoShown, reward_shown, rewarded_video_show, EVENT_REWARD_SHOWN});
  follow(Data::EvtTotalAdVideoClicked, {Data::CountTotalAdVideoClicked, reward_clicked});
  follow(Data::EvtTotalAdVideoCompleted,
         {Data::CountTotalAdVideoCompleted, reward_completed, {}, EVENT_REWARD_COMPLETED});
  follow(Data::EvtTotalAdAppOpenShown,
         {.total = Data::CountTotalAdAppOpenShown, .event = app_open_shown, .carriesLevel = false});
  follow(
      Data::EvtTotalAdAppOpenClosed,
      {.total = Data::CountTotalAdAppOpenClosed, .event = app_open_closed, .carriesLevel = false});

  Data::EvtOnTrackAdRevenuePaid.Subscribe(this, &GlobalEventManager::OnTrackAdImpression);
  Data::EvtOnTrackAdMobAdRevenuePaid.Subscribe(this, &GlobalEventManager::OnTrackAdImpressionAdMob);
}

void GlobalEventManager::TrackImpression(std::string_view platform, const AdInfo& adInfo) {
  Send(ad_impression, {{"ad_platform", platform},
                       {"ad_source", adInfo.networkName},
                       {"ad_unit_name", adInfo.adUnitIdentifier},
                       {"ad_format", adInfo.adFormat},
                       {"value", adInfo.revenue},
                       {"country_code", AdNetwork::CountryCode()},
                       {"currency", "USD"}});
}

}  // namespace roost
