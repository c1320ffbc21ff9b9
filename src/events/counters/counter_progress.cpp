#include "events/counters/counter_progress.h"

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
  if (left.TotalDays() > 1) return Format("{0}d{1:D2}h", left.Days(), left.Hours());
  return Format("{0:D2}h{1:D2}m", static_cast<int>(left.TotalHours()), left.Minutes());
}

float CounterProgress::ProgressCurrentValue() const {
  return target == 0 ? kLeastFillBeforeGain : Share(current, target);
}

float CounterProgress::FillBeforeGain() const {
  const float progress = ProgressCurrentValue();
  return progress <= kLeastFill ? kLeastFillBeforeGain : progress - Share(pending, target);
}

float CounterProgress::Fill() const { return std::max(ProgressCurrentValue(), kLeastFill); }

}  // namespace roost
