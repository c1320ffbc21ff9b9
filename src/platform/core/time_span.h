#pragma once

#include <compare>
#include <cstdint>

#include "platform/core/numbers.h"

namespace roost {

/// A length of time, positive or negative, in ticks of 100 ns. Its arithmetic never overflows.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return _ticks; }

  /// The parts, as a clock shows them: `Hours` stays below 24. Each has the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / kTicksPerSecond % 60); }

  /// The whole span in one unit.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  /// `TotalSeconds` without its fraction, held within the range of an int.
  constexpr int WholeSeconds() const { return SaturatingCast<int>(_ticks / kTicksPerSecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
  constexpr TimeSpan operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(_ticks, other._ticks));
  }
  constexpr TimeSpan operator-(TimeSpan other) const {
    return TimeSpan(SaturatingSubtract(_ticks, other._ticks));
  }

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}

  /// Whole units are converted apart from the fraction: a double cannot hold decades of ticks.
  static constexpr TimeSpan Of(double count, std::int64_t unit) {
    const auto whole = SaturatingCast<std::int64_t>(count);
    const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
    return TimeSpan(SaturatingMultiply(whole, unit)) +
           TimeSpan(SaturatingCast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
  }

  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  std::int64_t _ticks = 0;
};

}  // namespace roost
