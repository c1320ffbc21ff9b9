#pragma once

#include "data/player/player_data.h"

namespace roost {

/// The lucky wheel's notifications.
namespace LuckyWheelConst {

/// Wins to add to the streak.
inline Event<int> OnLuckyWheelItemEarned;
/// The streak is broken.
inline Event<> OnLuckyWheelReset;
/// The streak has changed: for the icon's text, and for its dot.
inline Event<> OnLuckyWheelProgressUpdated;
inline Event<> OnNotiLuckyWheelUpdated;

}  // namespace LuckyWheelConst

/// The stored state of the lucky wheel, where a streak of wins earns a spin.
class LuckyWheelDataManager : public Component {
  static void OnStreakSet();

 public:
  /// Spins claimed, less those traded for crowns.
  static constexpr StoredInt LuckyWheelCount{"KEY_EVENT_LUCKY_WHEEL_COUNT"};
  /// Wins since the streak was last reset.
  static constexpr StoredInt LuckyWheelNewAmount{"KEY_EVENT_LUCKY_WHEEL_NEW_AMOUNT"};
  /// The streak.
  static constexpr StoredInt LuckyWheelCurrentAmount{.key = "KEY_EVENT_LUCKY_WHEEL_CURRENT_AMOUNT",
                                                     .afterSet = OnStreakSet};
  /// Spins for a video that are left today.
  static constexpr StoredInt LuckyWheelFreeDailyCount{"KEY_EVENT_LUCKY_WHEEL_FREE_DAILY_COUNT",
                                                      PlayerData::MaxAds};

  /// The streak that earns the next spin.
  static int GetTarget();
  /// Uses up `value` of today's video spins.
  static void UpdateFreeDailyCount(int value) { LuckyWheelFreeDailyCount.Add(-value); }

 private:
  void OnCreate() override;

  static void UpdateLuckyWheelItem(int value);
  static void ResetLuckyWheel();
};

}  // namespace roost
