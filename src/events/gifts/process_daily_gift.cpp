/*
 * Turns a day count into the fraction of a slider that is filled, measured against the bound
 * `valueMax`.
 */
#include "events/gifts/process_daily_gift.h"

#include <algorithm>

#include "platform/layout/binder.h"
#include "platform/ui/slider.h"

namespace roost {

ROOST_COMPONENT(ProcessDailyGift);

void ProcessDailyGift::Bind(Binder& bind) {
  bind.Field("process", _process);
  bind.Field("valueMax", valueMax);
}

void ProcessDailyGift::CalProcess(int valueCurrent) {
  // Keeps a zero limit out of the division below; the bar then shows full.
  if (valueMax <= 0) return _process->SetValue(1);
  // With `valueMax` 10, a count of 7 gives 0.7 and 12 is capped to 1; the cast prevents integer
  // division.
  _process->SetValue(static_cast<float>(std::min(valueCurrent, valueMax)) / valueMax);
}

}  // namespace roost
