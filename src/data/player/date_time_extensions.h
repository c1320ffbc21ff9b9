#pragma once

#include "platform/core/date_time.h"

namespace roost::DateTimeExtensions {

/// Midnight on the latest `firstDay` that is not after `time`.
inline DateTime StartOfWeek(DateTime time, Weekday firstDay) {
  const int daysSince = (static_cast<int>(time.DayOfWeek()) - static_cast<int>(firstDay) + 7) % 7;
  return time.AddDays(-daysSince).Date();
}

}  // namespace roost::DateTimeExtensions
