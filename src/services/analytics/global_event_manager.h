#pragma once

#include <string>
#include <string_view>

#include "framework/analytics_types.h"
#include "framework/singleton.h"
#include "platform/outside/analytics.h"
#include "services/analytics/analytics_names.h"
#include "services/analytics/coin_tracker.h"

namespace roost {

struct AdInfo;

/// Turns changes of the player's counters into named analytics events, their milestone copies and
/// user properties. Whoever changes a counter first hands over what its event should carry.
class GlobalEventManager : public SingletonComponent<GlobalEventManager> {
 public:
  /// Every event and every user property leaves through these.
  static inline Event<const std::string&, const Analytics::Parameters&> EvtSendEvent;
  static inline Event<const std::string&, const std::string&> EvtUpdateUserProperties;

  /// The seconds played and the boosters used in a level: set before its win or loss is counted.
  int TimePlay = 0;
  int BoosterUsage = 0;

  /// The pack being bought and its tracked value: set before a click is counted, and again, from
  /// the product that the store reports, before a purchase is.
  IAPPackName PackName = IAPPackName::None;
  double PackValue = 0;

  /// Names the place of the coins about to be counted. Coins without one report `None`.
  void UpdateCoinParams(int coinAmount, CoinLocation coinLocation);
  void UpdateBoosterParams(int boosterAmount, BoosterLocation boosterLocation);

  void OnTrackSkinView(const std::string& name);
  void OnTrackSkinUnlock(const std::string& name);
  void OnTrackBuildingTask();
  void OnTrackBuildingUnlock();
  void OnTrackPlayerProfile(const std::string& question, const std::string& answer);

  void OnTrackAdImpression(const AdInfo& adInfo);
  void OnTrackAdImpressionAdMob(double value, const std::string& adNetwork,
                                const std::string& adUnit, const std::string& adFormat);

  /// Each mirrors one kind of attribution report.
  void OnTrackMaxAdRevenue() { Send("adjust_test_max_ad_revenue"); }
  void OnTrackAdMobAdRevenue() { Send("adjust_test_admob_ad_revenue"); }
  void OnTrackEvent() { Send("adjust_test_event"); }
  void OnTrackRevenueEvent() { Send("adjust_test_revenue_event"); }

  /// Whether the highest level, or a total, is one that gets milestone copies.
  static bool IsTrackedLevel();
  static bool IsTrackedAmount(int amount);

  /// "on_login_day" and "level", which most events begin with, followed by `more`.
  static Analytics::Parameters BasicParameters(const Analytics::Parameters& more = {});

 protected:
  void OnCreate() override;

 private:
  static void Send(std::string_view name, const Analytics::Parameters& parameters = {});
  static void Send(FirebaseEvent event, const Analytics::Parameters& parameters = {});
  static void SendCopy(FirebaseEvent event, int number, const Analytics::Parameters& parameters);
  static void SetProperty(UserProperty property, const std::string& value);

  void FollowProgress();
  void FollowBalances();
  void FollowPurchases();
  void FollowAds();
  void FollowApp();

  void OnTrackGameLoginDay();
  void OnTrackLevelPlay();
  void OnTrackIAPPurchased();
  void TrackLevelEnd(FirebaseEvent event);
  void TrackCoins(FirebaseEvent event, UserProperty property, CoinChange change);
  void TrackBoosters(FirebaseEvent event);
  void TrackImpression(std::string_view platform, const AdInfo& adInfo);
  Analytics::Parameters PackParameters() const;

  CoinTracker _coins;
  int _boosterAmount = 0;
  BoosterLocation _boosterLocation = BoosterLocation::None;
};

}  // namespace roost
