#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/time_span.h"

namespace roost {

/// The target of the cycle after `claimed` claims. The last one holds for ever.
inline int TargetAfter(int claimed, std::span<const int> targets) {
  return targets[std::clamp(claimed, 0, static_cast<int>(targets.size()) - 1)];
}

/// "1d05h" beyond a day, else "05h30m". A span that is over shows its size.
std::string TimeLeftText(TimeSpan left);

/// `format` with the count and the target, the count held at the target: what lies beyond it
/// is already earned, and "26/3" would read as a fault.
std::string CountText(std::string_view format, int count, int target);

/// Where a counter event stands, and how its home icon shows that.
struct CounterProgress {
  int current = 0;
  /// The part of `current` whose arrival the icon has not shown yet.
  int pending = 0;
  int target = 0;
  bool claimed = false;

  float ProgressCurrentValue() const;
  /// The bar's fill without the pending gain, and with it. The bar is never quite empty.
  float FillBeforeGain() const;
  float Fill() const;
};

}  // namespace roost
