/*
 * Turns raw counts and time spans into the texts and bar fills that counter icons show. Both fills
 * start from `ProgressCurrentValue` and have a floor, lower before a gain than after it.
 */
#include "events/counters/counter_progress.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"

namespace roost {
namespace {

constexpr float kLeastFill = 0.1F;
constexpr float kLeastFillBeforeGain = 0.05F;

float Share(int amount, int target) {
  return static_cast<float>(amount) / static_cast<float>(target);
}

}  // namespace

std::string TimeLeftText(TimeSpan left) {
  if (left < TimeSpan()) left = -left;
  // Exactly 24 hours still reads as 24 hours and 0 minutes; 25 hours reads as 1 day and 1 hour.
  if (left.TotalDays() > 1)
    return GameLanguage::Get("txt_time_days_hours", left.Days(), left.Hours());
  return GameLanguage::Get("txt_time_hours_minutes", static_cast<int>(left.TotalHours()),
                           left.Minutes());
}

std::string CountText(std::string_view format, int count, int target) {
  return Format(format, std::min(count, target), target);
}

float CounterProgress::ProgressCurrentValue() const {
  return target == 0 ? kLeastFillBeforeGain : Share(current, target);
}

float CounterProgress::FillBeforeGain() const {
  const float progress = ProgressCurrentValue();
  // With 20 of 50 held and 5 pending, 0.4 - 0.1 leaves 0.3. A target of 0 takes the first branch,
  // so `Share` is not asked to divide by it.
  return progress <= kLeastFill ? kLeastFillBeforeGain : progress - Share(pending, target);
}

float CounterProgress::Fill() const { return std::max(ProgressCurrentValue(), kLeastFill); }

}  // namespace roost
