#include "home/screen/d_home.h"

#include "platform/core/date_time.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

bool IsTodayWithin(DateTime first, DateTime last) {
  // Read once, so that a season never begins or ends in the middle of a run.
  static const DateTime currentDate = DateTime::Now();
  return first <= currentDate && currentDate <= last;
}

}  // namespace

ROOST_COMPONENT(DHome);

bool DHome::IsMoonFestival() { return IsTodayWithin(DateTime(2023, 9, 13), DateTime(2023, 10, 1)); }

bool DHome::IsHalloweenEvent() {
  static const int year = DateTime::Now().Year();
  return IsTodayWithin(DateTime(year, 10, 15), DateTime(year, 11, 1));
}

bool DHome::IsTimeChristMas() {
  return IsTodayWithin(DateTime(2023, 12, 10), DateTime(2024, 1, 8));
}

}  // namespace roost
