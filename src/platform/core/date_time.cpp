/*
 * Converts between ticks and calendar fields through the chrono calendar, and supplies the current
 * time. The constructor turns year and month into a count of months, finds the first day of that
 * month and adds the other parts as spans, which is how they carry over. Once `WallClock::Set` has
 * run, `origin` and `shift` make the time follow `Time::RealNow`, and the zone offset is zero.
 */
#include "platform/core/date_time.h"

#include <chrono>
#include <ctime>

#include "platform/core/clock.h"
#include "platform/core/format.h"

namespace roost {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kMonthsPerYear = 12;
constexpr int kLastYear = 9999;

/// Once the wall clock is set: what it would have read at real time 0.
std::optional<DateTime> origin;
TimeSpan shift;

chrono::sys_days DayOf(DateTime time) {
  return kFirstDay + chrono::days(time.Ticks() / TimeSpan::kTicksPerDay);
}

chrono::year_month_day CalendarDay(DateTime time) { return DayOf(time); }

TimeSpan ZoneOffsetAt(DateTime utc) {
  if (origin) return {};
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Months since January of year 1: month 13 of 2025 gives 2024 * 12 + 12 = 24300, January 2026.
  // The upper bound is January 10000, one past the last month, because `DaysInMonth(9999, 12)`
  // steps back a day from there.
  const std::int64_t months = std::clamp<std::int64_t>((year - 1LL) * kMonthsPerYear + month - 1, 0,
                                                       std::int64_t{kLastYear} * kMonthsPerYear);
  const chrono::sys_days firstOfMonth = (chrono::year(1) / 1 + chrono::months(months)) / 1;
  const double days = static_cast<double>((firstOfMonth - kFirstDay).count()) + day - 1;
  *this = DateTime().AddDays(days).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  if (origin) return origin->AddSeconds(Time::RealNow()) + shift;
  using Tick = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto ticks = chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch());
  return UnixEpoch() + TimeSpan::FromTicks(ticks.count()) + shift;
}

int DateTime::DaysInMonth(int year, int month) {
  // Day 0 of the next month is the last day of this one: day 0 of March 2024 is 29 February.
  return DateTime(year, SaturatingAdd(month, 1), 0).Day();
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(*this).day()}); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

Weekday DateTime::DayOfWeek() const {
  return static_cast<Weekday>(chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
  const DateTime first(Year(), SaturatingAdd(Month(), months), 1);
  // 31 January 2025 plus one month takes the smaller of 31 and 28, so 28 February; the time of day
  // is put back after.
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const { return *this + ZoneOffsetAt(*this); }

DateTime DateTime::ToUniversalTime() const {
  // The offset is looked up by UTC, which is not known yet. The inner call takes the local reading
  // as UTC for a first estimate, and the outer one looks again at the corrected moment, which
  // matters near a change to or from summer time.
  return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::ToString() const {
  // Maps the hour to 1 to 12: 0 gives 12, 12 gives 12 and 13 gives 1.
  return Format("{0} {1}:{2:D2}:{3:D2} {4}", ToShortDateString(), (Hour() + 11) % 12 + 1, Minute(),
                Second(), Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToShortDateString() const {
  return Format("{0}/{1}/{2:D4}", Month(), Day(), Year());
}

std::string DateTime::ToIso() const {
  std::string fraction = Format(".{0:D7}", _ticks % TimeSpan::kTicksPerSecond);
  // Drops trailing zeros: ".5000000" becomes ".5". For ".0000000" nothing is found, and npos + 1
  // wraps to 0, which empties the text.
  fraction.resize(fraction.find_last_not_of(".0") + 1);
  return Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}{6}", Year(), Month(), Day(), Hour(),
                Minute(), Second(), fraction);
}

void WallClock::Set(DateTime now) {
  origin = now;
  // Cancels the real time already gone: set at 40 s, the shift is -40 s and `UtcNow` reads `now`
  // at this moment. An earlier `Shift` is dropped.
  shift = -TimeSpan::FromSeconds(Time::RealNow());
}

void WallClock::Shift(double seconds) { shift = shift + TimeSpan::FromSeconds(seconds); }

}  // namespace roost
