/*
 * Passes the subject and address to the service log and returns without any answer.
 */
#include "platform/outside/share.h"

#include "platform/outside/service_log.h"

namespace roost::Share {

void Open(const std::string& subject, const std::string& address) {
  ServiceLog::Record(Service::Share, "Open", {{"subject", subject}, {"address", address}});
}

}  // namespace roost::Share
