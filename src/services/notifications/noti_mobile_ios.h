#pragma once

#include "platform/scene/component.h"

namespace roost {

/// The other platform's scheduler, which the game does not use: the two reminders go through
/// `NotiMobileAndroid` wherever the game runs.
class NotiMobileIOS : public Component {};

}  // namespace roost
