#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/json_record.h"

namespace roost {

/// The fixed dates of the seasons that do not come back every year, from config/seasons.json, so
/// that a season can be moved without a build. Halloween recurs, and so is not among them.
struct SeasonDates {
  DateTime startEvent{2023, 9, 13};
  DateTime endEvent{2023, 10, 1};
  DateTime startTimeChristMas{2023, 12, 10};
  DateTime endTimeChristMas{2024, 1, 8};
  /// The start of the last-chance stretch at the end of Christmas.
  DateTime lastTimeChristMas{2024, 1, 1};

  JSON_MEMBERS(startEvent, endEvent, startTimeChristMas, endTimeChristMas, lastTimeChristMas)
};

/// Which season is running. Every window includes both of its ends.
///
/// The moment asked about is the wall clock at the first question of a run, kept from then on, so
/// that a season never begins or ends in the middle of play. Tests set it, and the dates.
namespace SeasonCalendar {

DateTime CurrentDate();
void SetCurrentDate(DateTime now);

/// The shipped dates, unless set. Throws `FatalError` when the file won't load.
const SeasonDates& Dates();
void SetDates(const SeasonDates& dates);

bool IsMoonFestival();
/// 15 October to 1 November of the current date's year.
bool IsHalloweenEvent();
bool IsTimeChristMas();
bool IsLastTimeChristMas();
bool IsWeekend();

/// The day and month of `date` in the player's language, as in "8 January".
std::string DateText(DateTime date);

}  // namespace SeasonCalendar
}  // namespace roost
