/*
 * Puts the season check in front of earned candy, and opens the earn-candy popup from the counter.
 */
#include "economy/seasons/candy_christmas.h"

#include "economy/seasons/popup_earn_candy.h"
#include "economy/seasons/season_calendar.h"

namespace roost {

ROOST_COMPONENT(CandyChristmas);

void CandyChristmas::Bind(Binder& bind) {
  bind.Field("IsPack", _isPack);
  bind.Handler("ShowTut", &CandyChristmas::ShowTut);
}

void CandyChristmas::EarnCandy(int amount) {
  // Only this path asks the calendar; paid candy and spending reach the balance directly.
  if (SeasonCalendar::IsTimeChristMas()) Change(amount);
}

void CandyChristmas::ShowTut() {
  if (CanOpenFromBalance()) PopupEarnCandy::Instance().Show(_isPack);
}

}  // namespace roost
