/*
 * Turns each attribution report into one service log entry and gives the caller nothing back. Both
 * forms of `TrackEvent` log under the same call name, so revenue shows only as extra fields.
 */
#include "platform/outside/attribution.h"

#include "platform/outside/service_log.h"

namespace roost::Attribution {

void TrackEvent(const AccountEvent& event) {
  // The entry carries the event's name and leaves its token out.
  ServiceLog::Record(Service::Attribution, "TrackEvent", {{"event", event.name}});
}

void TrackEvent(const AccountEvent& event, const Revenue& revenue) {
  ServiceLog::Record(
      Service::Attribution, "TrackEvent",
      {{"event", event.name}, {"revenue", revenue.amount}, {"currency", revenue.currency}});
}

void TrackAdRevenue(const AdRevenue& report) {
  ServiceLog::Record(Service::Attribution, "TrackAdRevenue",
                     {{"source", report.source},
                      {"revenue", report.revenue.amount},
                      {"currency", report.revenue.currency},
                      {"network", report.network},
                      {"unit", report.unit},
                      {"placement", report.placement}});
}

}  // namespace roost::Attribution
