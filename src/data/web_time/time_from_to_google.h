#pragma once

#include <optional>

#include "framework/singleton.h"
#include "platform/core/date_time.h"

namespace roost {

/// Decides once for each install whether the steady clock, which ignores changes to the device's
/// clock while the game runs, can be trusted. It asks the time server of config/web.json.
class TimeFromToGoogle : public SingletonComponent<TimeFromToGoogle> {
 public:
  bool isUsingUnbiasedTime = true;

  /// Probes the server. Without an answer nothing is stored, so the next start tries again.
  void NetTime();

  /// The steady clock if it is trusted, else the device's.
  DateTime Now() const;
  /// The steady clock, corrected by what the probe found.
  DateTime UtcNow() const;
  /// The server's clock if it answered in this run, else the device's; in UTC.
  DateTime TimeGoogle() const;

  /// Whether two times agree to within a minute.
  static bool isUsingUbbiasedTime(DateTime webTime, DateTime steadyTime);

 protected:
  void OnFirstActive() override;

 private:
  /// A clock that is read once and then runs on real time.
  class RunningClock {
   public:
    explicit RunningClock(DateTime now);
    DateTime Now() const;

   private:
    DateTime _atRealTimeZero;
  };

  void Judge(DateTime webTime);

  RunningClock _steady{DateTime::Now()};
  std::optional<RunningClock> _web;
};

}  // namespace roost
