/*
 * Counts down by its own tally: OnCreate measures the time to midnight once, and CountDown then
 * takes off a second per pass without reading the clock again.
 */
#include "level/daily/limit_time.h"

#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(LimitTime);

std::string LimitTime::Describe(TimeSpan span) {
  return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

void LimitTime::Bind(Binder& bind) { bind.Field("time", _time); }

void LimitTime::OnCreate() { _left = DateTime::Today().AddDays(1) - DateTime::Now(); }

Steps LimitTime::CountDown() {
  while (true) {
    _left = _left - TimeSpan::FromSeconds(1);
    // The test is for below zero, so exactly zero still shows as 00:00:00 and the pass after it
    // begins a day of 24 hours.
    const bool isNewDay = _left < TimeSpan();
    if (isNewDay) _left = TimeSpan::FromDays(1);
    _time->SetText(isNewDay ? "24:00:00" : Describe(_left));
    co_await Seconds(1);
  }
}

}  // namespace roost
