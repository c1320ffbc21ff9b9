/*
 * Sets the race's end from the clock and tests against it.
 */
#include "events/bird_race/user_data_bird_race.h"

namespace roost {
namespace {

constexpr int kDaysInWeek = 7;

}  // namespace

DateTime NextMonday(DateTime now) {
  const int day = static_cast<int>(now.DayOfWeek());
  // Sunday (0) adds 1 day, Monday (1) adds 7, Saturday (6) adds 2.
  return now.AddDays(((kDaysInWeek - day) % kDaysInWeek) + 1).Date();
}

void UserDataBirdRace::SetTime() { _endTime = NextMonday(DateTime::Now()); }

bool UserDataBirdRace::IsOverTime() const { return DateTime::Now() > _endTime; }

}  // namespace roost
