#pragma once

#include "platform/core/date_time.h"

namespace roost {

/// Measures the time spent in one attempt at a level.
class PlayTimer {
 public:
  void Restart();
  /// Hands the seconds so far to analytics, and adds those not yet counted to the player's total.
  void Report();

 private:
  DateTime _start = DateTime::Now();
  int _secondsCounted = 0;
};

}  // namespace roost
