/*
 * Clears the game's notifications and schedules the reminders of kReminders through
 * NotiMobileAndroid.
 */
#include "services/notifications/native_notifications_controller.h"

#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "services/notifications/noti_mobile_android.h"
#include "services/notifications/noti_mobile_ios.h"

namespace roost {
namespace {

struct Reminder {
  const char* title;
  const char* text;
  int hour;
};

constexpr Reminder kReminders[] = {
    {"noti_1_title", "noti_1_text", 12},
    {"noti_2_title", "noti_2_text", 20},
};

}  // namespace

ROOST_COMPONENT(NativeNotificationsController);

void NativeNotificationsController::Bind(Binder& bind) {
  bind.Optional("notiMobileAndroid", _notiMobileAndroid);
  bind.Optional("notiMobileIOS", _notiMobileIOS);
}

void NativeNotificationsController::ShowNotiAndroid() {
  if (!_notiMobileAndroid) {
    Log::Error("No scheduler for the notifications");
    return;
  }
  // Comes before the loop, since it cancels everything scheduled; this also keeps repeated calls
  // at two reminders.
  _notiMobileAndroid->RegisterNotification();
  // A start on Monday at 09:00 sets the first noon reminder for Tuesday 12:00; a start on Tuesday
  // at 09:00 moves it to Wednesday.
  for (const Reminder& reminder : kReminders) {
    // On the wall clock, so that a change to summer time keeps the hour.
    const DateTime fireTime = DateTime::Today().AddHours(reminder.hour).AddDays(1);
    _notiMobileAndroid->SendNotification(reminder.title, reminder.text, fireTime);
  }
}

}  // namespace roost
