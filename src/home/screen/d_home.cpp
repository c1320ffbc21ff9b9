#include "home/screen/d_home.h"

#include "platform/core/date_time.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(DHome);

bool DHome::IsTimeChristMas() {
  // Read once, so that a season never begins or ends in the middle of a run.
  static const DateTime currentDate = DateTime::Now();
  return DateTime(2023, 12, 10) <= currentDate && currentDate <= DateTime(2024, 1, 8);
}

}  // namespace roost
