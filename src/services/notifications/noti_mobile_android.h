#pragma once

#include <string_view>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace roost {

/// Speaks to the device's scheduler of local notifications, on the game's one channel.
class NotiMobileAndroid : public Component {
 public:
  /// Takes away every notification of the game, scheduled or on display, and registers the channel.
  void RegisterNotification();
  /// Schedules a notification that repeats daily. `title` and `text` are keys of the language
  /// table, read now in the current language.
  void SendNotification(std::string_view title, std::string_view text, DateTime dateTime);
  /// Logs each notification that the player receives while the game runs.
  void OnReciveNoti();
};

}  // namespace roost
