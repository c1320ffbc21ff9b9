#pragma once

#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/json_record.h"

/// The device's scheduler of local notifications, which shows them while the game is closed.
///
/// Locally the schedule is kept in notifications.json in the data folder, and each call is
/// recorded. A notification is shown when its fire time has passed: at the next start for one that
/// came due while the game was closed, and on the frame it comes due while the game runs.
namespace roost::Notifications {

/// The settings under which notifications are shown.
struct Channel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

/// One notification. Its texts are shown as they stand.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  /// Read on the local wall clock, so that a change of the clocks for the summer keeps the hour.
  DateTime fireTime;
  /// Zero for once; else it comes again after every such interval.
  std::int64_t repeatSeconds = 0;
  JSON_MEMBERS(title, text, smallIcon, largeIcon, fireTime, repeatSeconds)
};

/// A notification that the device has shown while the game was running.
struct Received {
  int id = 0;
  std::string channel;
  Notification notification;
};

void CancelAllScheduled();
/// Takes away those on display.
void CancelAllDisplayed();
void RegisterChannel(const Channel& channel);
/// Returns the notification's id.
int Schedule(const Notification& notification, std::string_view channel);

Event<const Received&>& OnReceived();

}  // namespace roost::Notifications
