/*
 * Ties stored counters to analytics events at compile time. Each counter type carries its event as
 * a template argument, and its afterSet hook raises that event, adding the last ad location when
 * the event takes one. Code that changes a counter therefore needs no separate call to announce
 * it.
 */
#pragma once

#include "data/config/const.h"
#include "data/player/player_events.h"
#include "platform/storage/stored_value.h"

namespace roost {

namespace detail {

// Only declared here, which spares this header the global settings that the definition reads.
AdLocation LastAdLocation();

/// A count that raises `event` whenever it is set.
template <auto& event>
struct AnnouncedCount : StoredInt {
  // Being constexpr, it lets the counters below be compile-time constants that hold a key and a
  // hook, while the count itself lives in the store.
  constexpr explicit AnnouncedCount(std::string_view name)
      : StoredInt{.key = name, .afterSet = Raise} {}

  // Static, because the hook receives no counter to work on; the event comes from the template
  // argument, so each event gets its own Raise.
  static void Raise() {
    // The branch must be chosen at compile time: an Event<> cannot be called with a location, nor
    // an Event<AdLocation> without one, so a plain if would not compile.
    if constexpr (std::is_invocable_v<decltype(event)>) {
      event();
    } else {
      // The location is read when the count is set, so it has to be up to date before that.
      event(LastAdLocation());
    }
  }
};

}  // namespace detail

/// The lifetime counters of `PlayerData`, which feed analytics.
struct PlayerCounters : PlayerEvents {
  // The reference parameter accepts the events because they are static members, inherited here
  // from PlayerEvents.
  template <auto& event>
  using Count = detail::AnnouncedCount<event>;

  // These first three values are plain stored properties and raise no event when set.
  static constexpr StoredDate FirstTimeOpen{Const::USER_FIRST_TIME_OPEN};
  static constexpr StoredInt PlaySessionCount{Const::KEY_PLAY_SESSION_COUNT};
  /// Seconds spent in levels.
  static constexpr StoredInt CountTotalTimePlay{Const::COUNT_TOTAL_TIME_PLAY};
  /// Whole days since the first start.
  static constexpr Count<EvtGameLoginDayChange> GameLoginDay{Const::USER_GAME_LOGIN_DAY};
  static constexpr Count<EvtTotalPlayChange> TotalPlay{Const::KEY_TOTAL_PLAY};
  static constexpr Count<EvtTotalWinChange> TotalWin{Const::KEY_TOTAL_WIN};
  static constexpr Count<EvtTotalLoseChange> TotalLose{Const::KEY_TOTAL_LOSE};

  static constexpr Count<EvtTotalCoinEarnedChange> CountTotalCoinEarned{
      Const::COUNT_TOTAL_COIN_EARNED};
  static constexpr Count<EvtTotalCoinSpendChange> CountTotalCoinSpend{
      Const::COUNT_TOTAL_COIN_SPEND};
  static constexpr Count<EvtTotalBoosterEarnedChange> CountTotalBoosterEarned{
      Const::COUNT_TOTAL_BOOSTER_EARNED};
  static constexpr Count<EvtTotalBoosterSpendChange> CountTotalBoosterSpend{
      Const::COUNT_TOTAL_BOOSTER_SPEND};

  // This event takes no argument, unlike the other video counters, whose events receive the ad
  // location.
  static constexpr Count<EvtTotalAdVideoCTC> CountTotalAdVideoCTC{Const::COUNT_TOTAL_AD_VIDEO_CTC};
  static constexpr Count<EvtTotalAdVideoShown> CountTotalAdVideoShown{
      Const::COUNT_TOTAL_AD_VIDEO_SHOWN};
  static constexpr Count<EvtTotalAdVideoClicked> CountTotalAdVideoClicked{
      Const::COUNT_TOTAL_AD_VIDEO_CLICKED};
  static constexpr Count<EvtTotalAdVideoCompleted> CountTotalAdVideoCompleted{
      Const::COUNT_TOTAL_AD_VIDEO_COMPLETED};
  static constexpr Count<EvtTotalAdInterShown> CountTotalAdInterShown{
      Const::COUNT_TOTAL_AD_INTER_SHOWN};
  static constexpr Count<EvtTotalAdInterClicked> CountTotalAdInterClicked{
      Const::COUNT_TOTAL_AD_INTER_CLICKED};
  static constexpr Count<EvtTotalAdAppOpenShown> CountTotalAdAppOpenShown{
      Const::COUNT_TOTAL_AD_APP_OPEN_SHOWN};
  static constexpr Count<EvtTotalAdAppOpenClosed> CountTotalAdAppOpenClosed{
      Const::COUNT_TOTAL_AD_APP_OPEN_CLOSED};

  static constexpr Count<EvtTotalIAPViewed> CountTotalIAPViewed{Const::COUNT_TOTAL_IAP_VIEWED};
  static constexpr Count<EvtTotalIAPClicked> CountTotalIAPClicked{Const::COUNT_TOTAL_IAP_CLICKED};
  static constexpr Count<EvtTotalIAPFailed> CountTotalIAPFailed{Const::COUNT_TOTAL_IAP_FAILED};
  static constexpr Count<EvtTotalIAPPurchased> CountTotalIAPPurchased{
      Const::COUNT_TOTAL_IAP_PURCHASED};
};

}  // namespace roost
