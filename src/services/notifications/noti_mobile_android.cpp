/*
 * Wraps the notifications library for the game's one channel. RegisterNotification has to run
 * before SendNotification: it wipes what is scheduled and creates the channel that the new
 * notifications name. OnReciveNoti stands apart and only logs.
 */
#include "services/notifications/noti_mobile_android.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/outside/notifications.h"

namespace roost {
namespace {

// Names the channel both when registering and when scheduling: Android drops a notification sent
// to a channel that does not exist.
constexpr const char* kChannelId = "channel_id";
/// The platform's default importance.
constexpr int kDefaultImportance = 3;
constexpr std::int64_t kRepeatSeconds = 24 * 60 * 60;

}  // namespace

ROOST_COMPONENT(NotiMobileAndroid);

void NotiMobileAndroid::RegisterNotification() {
  Notifications::CancelAllScheduled();
  Notifications::CancelAllDisplayed();
  Notifications::RegisterChannel(
      {kChannelId, "Default Channel", "Generic notifications", kDefaultImportance});
}

void NotiMobileAndroid::SendNotification(std::string_view title, std::string_view text,
                                         DateTime dateTime) {
  // The words are fixed here, so a later change of language shows only in notifications scheduled
  // after it.
  Notifications::Schedule({.title = GameLanguage::Get(title),
                           .text = GameLanguage::Get(text),
                           .smallIcon = "small_icon",
                           .largeIcon = "large_icon",
                           .fireTime = dateTime,
                           .repeatSeconds = kRepeatSeconds},
                          kChannelId);
}

void NotiMobileAndroid::OnReciveNoti() {
  Notifications::OnReceived().Subscribe(this, [](const Notifications::Received& received) {
    Log::Info(Format("Notification received: {0} {1} {2} {3}", received.id,
                     received.notification.title, received.notification.text, received.channel));
  });
}

}  // namespace roost
