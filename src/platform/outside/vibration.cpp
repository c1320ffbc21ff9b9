/*
 * Passes each vibration request to the service log and does nothing else.
 */
#include "platform/outside/vibration.h"

#include "platform/outside/service_log.h"

namespace roost::Vibration {

void Vibrate(std::int64_t milliseconds) {
  ServiceLog::Record(Service::Vibration, "Vibrate", {{"milliseconds", milliseconds}});
}

// The pattern is copied into a JSON array, and `repeat` is recorded as given, without a check
// against its length.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
  ServiceLog::Record(
      Service::Vibration, "Vibrate",
      {{"pattern", Json::Array(pattern.begin(), pattern.end())}, {"repeat", repeat}});
}

void Cancel() { ServiceLog::Record(Service::Vibration, "Cancel"); }

}  // namespace roost::Vibration
