/*
 * Answers which season is running by comparing one remembered moment with date windows. The moment
 * and the date table are each filled at the first question and then kept, unless a setter has put
 * a value there, so all the answers of a run agree with each other.
 */
#include "economy/seasons/season_calendar.h"

#include <optional>

#include "data/language/game_language.h"
#include "platform/core/format.h"

namespace roost::SeasonCalendar {
namespace {

constexpr int kHalloweenStartMonth = 10;
constexpr int kHalloweenStartDay = 15;
constexpr int kHalloweenEndMonth = 11;
constexpr int kHalloweenEndDay = 1;

// Empty means not asked for yet; a value set before the first question keeps the clock or the file
// from being read.
std::optional<DateTime> currentDate;
std::optional<SeasonDates> dates;

bool IsWithin(DateTime first, DateTime last) {
  const DateTime now = CurrentDate();
  return first <= now && now <= last;
}

}  // namespace

DateTime CurrentDate() {
  if (!currentDate) currentDate = DateTime::Now();
  return *currentDate;
}

void SetCurrentDate(DateTime now) { currentDate = now; }

const SeasonDates& Dates() {
  if (!dates) dates = LoadTable<SeasonDates>("config/seasons.json");
  return *dates;
}

void SetDates(const SeasonDates& seasonDates) { dates = seasonDates; }

bool IsMoonFestival() { return IsWithin(Dates().startEvent, Dates().endEvent); }

bool IsHalloweenEvent() {
  // The year comes from the remembered moment, so the window recurs without an entry in the date
  // table.
  const int year = CurrentDate().Year();
  return IsWithin(DateTime(year, kHalloweenStartMonth, kHalloweenStartDay),
                  DateTime(year, kHalloweenEndMonth, kHalloweenEndDay));
}

bool IsTimeChristMas() { return IsWithin(Dates().startTimeChristMas, Dates().endTimeChristMas); }

// Shares its end with the Christmas window, so moving that one date moves the end of both.
bool IsLastTimeChristMas() { return IsWithin(Dates().lastTimeChristMas, Dates().endTimeChristMas); }

bool IsWeekend() {
  const Weekday day = CurrentDate().DayOfWeek();
  return day == Weekday::Saturday || day == Weekday::Sunday;
}

std::string DateText(DateTime date) {
  // Some languages write the first of a month apart, as an ordinal.
  const char* pattern = date.Day() == 1 ? "txt_date_first_of_month" : "txt_date_day_month";
  // 8 January takes the day-and-month pattern with 8 and the text of `txt_month_1`; 1 January
  // takes the other pattern with the same kinds of arguments.
  return GameLanguage::Get(pattern, date.Day(),
                           GameLanguage::Get(Format("txt_month_{0}", date.Month())));
}

}  // namespace roost::SeasonCalendar
