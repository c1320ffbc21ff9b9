#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/time_span.h"

namespace roost {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a wall clock, with no time zone: ticks of 100 ns since 1 January of the year 1,
/// which is also the default. Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
 public:
  constexpr DateTime() = default;

  /// A part beyond its range carries over: month 13 is January of the next year.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return result;
  }
  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  /// The local wall clock; see `WallClock`.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }

  /// Reads the stored form or ISO 8601, each with or without its time of day. An ISO text that
  /// names a zone is converted to local time.
  static std::optional<DateTime> Parse(std::string_view text);

  /// Reads an HTTP date, "Wed, 05 Mar 2025 10:00:00 GMT", and leaves it in UTC.
  static std::optional<DateTime> ParseHttp(std::string_view text);

  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const;
  /// 1 for 1 January.
  int DayOfYear() const;

  /// Midnight at the start of this day, and the time since then.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// Keeps the day of the month, or takes the last day of a month that is too short.
  DateTime AddMonths(int months) const;

  /// Takes this reading as UTC and gives the local one, and the reverse.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// The stored form, "1/12/2026 12:00:00 AM", and its first half.
  std::string ToString() const;
  std::string ToShortDateString() const;
  /// "2026-01-12T00:00:00", with a fraction of a second if there is one.
  std::string ToIso() const;

  constexpr auto operator<=>(const DateTime&) const = default;
  constexpr DateTime operator+(TimeSpan span) const {
    return FromTicks(SaturatingAdd(_ticks, span.Ticks()));
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const {
    return TimeSpan::FromTicks(_ticks - other._ticks);
  }

 private:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  std::int64_t _ticks = 0;
};

/// `DateTime::Parse` in the shape that layouts and options use.
bool ParseValue(std::string_view text, DateTime& value);

/// What `DateTime::Now` reads: the system's clock until it is set.
namespace WallClock {

/// From now on the clock follows `Time::RealNow`, and the local zone is UTC, so that a run is the
/// same on every machine.
void Set(DateTime now);

/// Moves the clock on, or back, whether or not it has been set.
void Shift(double seconds);

}  // namespace WallClock

/// Paces a check of the wall clock that would be dear to make every frame: it is due once
/// `seconds` have passed since it was last due, and at once if the clock went back.
class WallClockPace {
 public:
  explicit WallClockPace(double seconds) : _seconds(seconds) {}

  bool Due() {
    const DateTime now = DateTime::UtcNow();
    if (_last && now >= *_last && now < _last->AddSeconds(_seconds)) return false;
    _last = now;
    return true;
  }

 private:
  double _seconds;
  std::optional<DateTime> _last;
};

}  // namespace roost
