/*
 * Checks dates as text and in arithmetic, then the wall clock and the pace that is timed by it.
 * The clock tests move time by hand with Time::Advance and WallClock::Shift, so they never wait.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include "platform/core/clock.h"

namespace roost {
namespace {

// Each row is checked in both directions. The rows cover midnight and noon, which are both written
// as 12, a leap day, and the default value, which is the first day of year 1.
TEST(DateTime, WritesAndReadsBothForms) {
  const struct {
    DateTime time;
    const char* stored;
    const char* iso;
  } cases[] = {
      {{2026, 1, 12}, "1/12/2026 12:00:00 AM", "2026-01-12T00:00:00"},
      {{2024, 2, 29, 12, 5, 9}, "2/29/2024 12:05:09 PM", "2024-02-29T12:05:09"},
      {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM", "9999-12-31T23:59:59"},
      {{}, "1/1/0001 12:00:00 AM", "0001-01-01T00:00:00"},
  };
  for (const auto& [time, stored, iso] : cases) {
    EXPECT_EQ(time.ToString(), stored);
    EXPECT_EQ(time.ToIso(), iso);
    EXPECT_EQ(DateTime::Parse(stored), time);
    EXPECT_EQ(DateTime::Parse(iso), time);
  }
  EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToIso()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::ParseHttp("Wed, 05 Mar 2025 10:00:00 GMT"), DateTime(2025, 3, 5, 10));
}

TEST(DateTime, RejectsWhatIsNoDate) {
  // Among these are a day and a month that do not exist, hour 13 with AM, hour 24, a year too
  // large to hold and a stray last character.
  for (const char* text : {"", "soon", "2/30/2025", "13/1/2025", "1/1/2025 13:00:00 AM",
                           "2025-01-01T24:00:00", "1/1/99999999999", "2025-01-01x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
  }
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  const DateTime day(2024, 1, 31, 8);
  // A tick is 100 ns, and 719,162 days of 864,000,000,000 ticks lie between year 1 and 1970.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(day.DayOfWeek(), Weekday::Wednesday);
  // A month without a 31st gives its last day.
  EXPECT_EQ(day.AddMonths(1), DateTime(2024, 2, 29, 8));
  EXPECT_EQ(day.AddMonths(-2), DateTime(2023, 11, 30, 8));
  EXPECT_EQ(day.AddDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(day.AddSeconds(-1e300), DateTime::MinValue());
}

TEST(WallClock, OnceSetFollowsRealTime) {
  // Time that passed before the clock was set must not count: 10:00:00 plus 2 and 60 seconds is
  // 10:01:02.
  Time::Advance(3);
  WallClock::Set({2025, 3, 5, 10});
  Time::Advance(2);
  WallClock::Shift(60);
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 5, 10, 1, 2));
  EXPECT_EQ(DateTime::Parse("2025-03-05T17:00:00+07:00"), DateTime(2025, 3, 5, 10));
}

TEST(WallClockPace, IsDueOnceInItsTimeAndAtOnceWhenTheClockGoesBack) {
  WallClock::Set({2025, 3, 5, 10});
  WallClockPace pace(0.1);
  EXPECT_TRUE(pace.Due());
  Time::Advance(0.05);
  EXPECT_FALSE(pace.Due());
  Time::Advance(0.06);
  EXPECT_TRUE(pace.Due());
  EXPECT_FALSE(pace.Due());
  // Without this rule a clock set back would hold the pace up until it had caught up again.
  WallClock::Shift(-1);
  EXPECT_TRUE(pace.Due());
  WallClock::Shift(3600);
  EXPECT_TRUE(pace.Due());
}

}  // namespace
}  // namespace roost
