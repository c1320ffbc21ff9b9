#pragma once

#include <string>

#include "framework/analytics_types.h"
#include "platform/core/event.h"

namespace roost {

struct AdInfo;

/// The notices of `PlayerData`, most of them for analytics. A property raises its own after the new
/// value is stored.
struct PlayerEvents {
  static inline Event<> EvtGameLoginDayChange;
  static inline Event<> EvtTotalCoinEarnedChange;
  static inline Event<> EvtTotalCoinSpendChange;
  static inline Event<> EvtTotalBoosterEarnedChange;
  static inline Event<> EvtTotalBoosterSpendChange;
  static inline Event<> EvtTotalPlayChange;
  static inline Event<> EvtTotalWinChange;
  static inline Event<> EvtTotalLoseChange;

  static inline Event<const AdInfo&> EvtOnTrackAdRevenuePaid;
  static inline Event<double, const std::string&, const std::string&, const std::string&>
      EvtOnTrackAdMobAdRevenuePaid;
  static inline Event<> EvtTotalAdVideoCTC;
  static inline Event<AdLocation> EvtTotalAdVideoShown;
  static inline Event<AdLocation> EvtTotalAdVideoClicked;
  static inline Event<AdLocation> EvtTotalAdVideoCompleted;
  static inline Event<AdLocation> EvtTotalAdInterShown;
  static inline Event<AdLocation> EvtTotalAdInterClicked;
  static inline Event<> EvtTotalAdAppOpenShown;
  static inline Event<> EvtTotalAdAppOpenClosed;

  static inline Event<> EvtTotalIAPViewed;
  static inline Event<> EvtTotalIAPClicked;
  static inline Event<> EvtTotalIAPFailed;
  static inline Event<> EvtTotalIAPPurchased;
  /// A purchase button asks for the product with this id.
  static inline Event<const std::string&> EvtOnPurchase;

  /// The tutorial asks the booster buttons to introduce themselves.
  static inline Event<> EvtShowTutorialBooster;

  static inline Event<const std::string&> EvtButtonClick;
  static inline Event<const std::string&> EvtAppPause;
  static inline Event<const std::string&> EvtAppQuit;
};

}  // namespace roost
