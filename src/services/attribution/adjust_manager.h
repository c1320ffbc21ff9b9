#pragma once

#include <map>
#include <string>

#include "framework/singleton.h"
#include "platform/outside/attribution.h"

namespace roost {

struct AdInfo;
struct AdValue;

/// The events of the attribution account. Their tokens are settings, in config/attribution.json.
enum class AdjustEvent {
  EVENT_IAP_COMPLETED,
  EVENT_PAYER,
  EVENT_REWARD_CTW,
  EVENT_REWARD_SHOWN,
  EVENT_REWARD_COMPLETED,
  EVENT_INTER_SHOWN,
};

/// Forwards events and revenue to attribution, mirrors each report as an analytics event, and adds
/// the revenue to the player's lifetime value. Reports made while there is no instance are lost.
class AdjustManager : public SingletonComponent<AdjustManager> {
 public:
  static void OnTrackEvent(AdjustEvent event);
  static void OnTrackRevenueEvent(AdjustEvent event, double value, const std::string& currency);
  static void OnTrackMaxAdRevenue(const AdInfo& adInfo);
  static void OnTrackAdMobAdRevenue(const AdValue& adValue, const std::string& adNetwork,
                                    const std::string& adUnit, const std::string& adPlacement);

 protected:
  void OnCreate() override;

 private:
  Attribution::AccountEvent Describe(AdjustEvent event);

  std::map<AdjustEvent, std::string> _tokens;
};

}  // namespace roost
