/*
 * Drives a time label from a coroutine that rewrites the text once a second until the end time
 * passes, then leaves a closing word. DisplayTime keeps a single countdown per component.
 */
#include "events/icons/event_time.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kTick = 1;

}  // namespace

ROOST_COMPONENT(EventTime);

void EventTime::Bind(Binder& bind) {
  bind.Field("eventType", eventType);
  bind.Field("timeTxt", _timeTxt);
}

void EventTime::DisplayTime(DateTime endTime) {
  // Without the stop, an earlier coroutine would go on writing its own remaining time into the
  // same label.
  _countdown.Stop();
  _countdown = Run(CountDown(endTime));
}

std::string EventTime::Describe(TimeSpan left, TimeEventType type) {
  if (left.Ticks() <= 0) return {};
  if (left.TotalDays() < 1) {
    return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
  }
  // Days are cut, not rounded: 2.9 days left reads as 2, and the hours make up the rest.
  const int days = static_cast<int>(left.TotalDays());
  // Each language writes days in its own short form, from the table.
  if (type == TimeEventType::Popup) {
    return GameLanguage::Get("txt_time_left_days_clock", days, left.Hours(), left.Minutes(),
                             left.Seconds());
  }
  return GameLanguage::Get("txt_time_left_days_hours", days, left.Hours());
}

Steps EventTime::CountDown(DateTime endTime) {
  while (DateTime::Now() < endTime) {
    _timeTxt->SetText(Describe(endTime - DateTime::Now(), eventType));
    co_await Seconds(kTick);
  }
  _timeTxt->SetText(GameLanguage::Get(_finish));
}

}  // namespace roost
