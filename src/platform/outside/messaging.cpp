/*
 * Registration is answered through `Outside::Answer`, so the token arrives on a later frame and a
 * failure raises nothing; each event is a static made on first use.
 */
#include "platform/outside/messaging.h"

#include "platform/outside/service_log.h"

namespace roost::Messaging {

void Register() {
  ServiceLog::Record(Service::Messaging, "Register");
  Outside::Answer(Service::Messaging, [](bool succeeded) {
    if (succeeded) OnTokenReceived()("local");
  });
}

Event<const std::string&>& OnTokenReceived() {
  static Event<const std::string&> event;
  return event;
}

Event<const std::string&>& OnMessageReceived() {
  static Event<const std::string&> event;
  return event;
}

}  // namespace roost::Messaging
