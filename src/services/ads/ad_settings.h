/*
 * Holds the ad unit ids and the mediation key as plain records, filled from a JSON table. Callers
 * share one read-only instance.
 */
#pragma once

#include <string>

#include "platform/core/json_record.h"

namespace roost {

/// The game's accounts with the two ad networks, from config/ads.json.
struct AdSettings {
  struct MediatedUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    JSON_MEMBERS(banner, interstitial, rewarded)
  };

  struct DirectUnits {
    std::string adaptiveBanner;
    std::string banner;
    std::string interstitial;
    std::string appOpen;
    std::string native;
    JSON_MEMBERS(adaptiveBanner, banner, interstitial, appOpen, native)
  };

  static const AdSettings& Instance() {
    // Loaded on the first call and kept for the rest of the run, so later edits to the table are
    // not seen.
    static const auto settings = LoadTable<AdSettings>("config/ads.json");
    return settings;
  }

  std::string MAX_SDK_KEY;
  MediatedUnits mediated;
  DirectUnits direct;
  JSON_MEMBERS(MAX_SDK_KEY, mediated, direct)
};

}  // namespace roost
