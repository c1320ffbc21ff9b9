#pragma once

#include <algorithm>
#include <string>

#include "platform/core/date_time.h"
#include "platform/core/format.h"

namespace roost {

/// The minutes and seconds until `end`, as "14:59". It stops at "00:00".
inline std::string CountdownTo(DateTime end) {
  const TimeSpan left = std::max(end - DateTime::Now(), TimeSpan());
  return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

}  // namespace roost
