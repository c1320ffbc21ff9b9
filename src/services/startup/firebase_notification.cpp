/*
 * Subscribes the two loggers before registering, so that a token or message that follows finds a
 * listener. Of the token only its arrival is logged, not its text.
 */
#include "services/startup/firebase_notification.h"

#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/messaging.h"

namespace roost {

ROOST_COMPONENT(FirebaseNotification);

void FirebaseNotification::LogNoticesFor(Component& owner) {
  Messaging::OnTokenReceived().Subscribe(
      &owner, [](const std::string&) { Log::Info("Received Registration Token"); });
  Messaging::OnMessageReceived().Subscribe(&owner, [](const std::string& sender) {
    Log::Info("Received a new message from: " + sender);
  });
  Messaging::Register();
}

}  // namespace roost
