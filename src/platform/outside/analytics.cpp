/*
 * Writes each analytics call to the service log with its arguments under named keys. Only the
 * dependency check has something to tell its caller, and it leaves that answer to
 * `Outside::Answer`, after the call has been recorded.
 */
#include "platform/outside/analytics.h"

#include "platform/outside/service_log.h"

namespace roost::Analytics {

void CheckDependencies(std::function<void(bool)> answer) {
  ServiceLog::Record(Service::Analytics, "CheckDependencies");
  Outside::Answer(Service::Analytics, std::move(answer), Needs::Nothing);
}

void SetCollectionEnabled(bool enabled) {
  ServiceLog::Record(Service::Analytics, "SetCollectionEnabled", {{"enabled", enabled}});
}

void LogEvent(std::string_view name, const Parameters& parameters) {
  ServiceLog::Record(Service::Analytics, "LogEvent", {{"name", name}, {"parameters", parameters}});
}

void SetUserProperty(std::string_view name, std::string_view value) {
  ServiceLog::Record(Service::Analytics, "SetUserProperty", {{"name", name}, {"value", value}});
}

}  // namespace roost::Analytics
