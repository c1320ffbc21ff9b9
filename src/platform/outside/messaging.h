#pragma once

#include <string>

#include "platform/core/event.h"

/// Push messaging. Locally a device can register, but nobody sends to it.
namespace roost::Messaging {

/// Asks for this device's registration token; `OnTokenReceived` follows on success.
void Register();

Event<const std::string&>& OnTokenReceived();
/// Raised with the sender of a message.
Event<const std::string&>& OnMessageReceived();

}  // namespace roost::Messaging
