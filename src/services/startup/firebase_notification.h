#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Logs the notices of push messaging; no message changes the game. `FirebaseManager` does the same
/// once the services are up, so this is for a layout that goes without it.
class FirebaseNotification : public Component {
 public:
  /// Registers for messages, and logs them for as long as `owner` lives.
  static void LogNoticesFor(Component& owner);

 protected:
  void OnFirstActive() override { LogNoticesFor(*this); }
};

}  // namespace roost
