/*
 * Keeps a schedule of notifications in memory and mirrors it in a JSON file. The public calls that
 * touch it start with `Current`, which loads the file when the data folder has changed and shows
 * whatever is due. Those that change the scheduled entries then call `FindNextDue` and `Save`, in
 * that order. Between calls a frame handler compares the clock with the cached `nextDue`, so a
 * frame with nothing due costs one comparison.
 */
#include "platform/outside/notifications.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/outside/service_log.h"
#include "platform/render/picture.h"
#include "platform/storage/data_folder.h"

namespace roost::Notifications {
namespace {

constexpr const char* kFile = "notifications.json";
constexpr std::string_view kIconFolder = "notifications/";

struct Entry {
  int id = 0;
  std::string channel;
  Notification notification;
  JSON_MEMBERS(id, channel, notification)
};

/// What notifications.json holds.
struct ScheduleFile {
  // Saved with the schedule, so that ids go on after a restart instead of repeating. The first one
  // given is 1.
  int lastId = 0;
  std::vector<Entry> scheduled;
  /// The ids of those shown and not yet taken away.
  std::vector<int> displayed;
  JSON_MEMBERS(lastId, scheduled, displayed)
};

struct Scheduler {
  /// The file that `schedule` came from; another data folder is another device.
  std::string path;
  ScheduleFile schedule;
  // The earliest fire time in `schedule`, or the maximum when nothing is scheduled. It must be
  // found again after each change to the scheduled entries, or the frame handler misses them.
  DateTime nextDue = DateTime::MaxValue();
};

Scheduler scheduler;

Json::Object Describe(const Entry& entry) {
  const Notification& shown = entry.notification;
  return {{"id", entry.id},
          {"channel", entry.channel},
          {"title", shown.title},
          {"text", shown.text},
          {"smallIcon", shown.smallIcon},
          {"largeIcon", shown.largeIcon},
          {"fireTime", shown.fireTime.ToIso()},
          {"repeatSeconds", shown.repeatSeconds}};
}

void Save() {
  // Without a path the schedule lives in memory alone. If the data folder has changed since the
  // load, writing would put one device's schedule into another's folder.
  if (scheduler.path.empty() || scheduler.path != DataFolder::File(kFile)) return;
  const std::string draft = scheduler.path + ".new";
  // The temporary stream closes at the end of this statement, so the text is flushed before the
  // rename replaces the old file in one step.
  std::ofstream(draft) << ToJson(scheduler.schedule).ToString();
  std::error_code error;
  std::filesystem::rename(draft, scheduler.path, error);
  if (error) Log::Error("Cannot keep the notification schedule: " + error.message());
}

void FindNextDue() {
  scheduler.nextDue = DateTime::MaxValue();
  for (const Entry& entry : scheduler.schedule.scheduled)
    scheduler.nextDue = std::min(scheduler.nextDue, entry.notification.fireTime);
}

/// Shows every notification whose time has come, and moves a repeating one on to its next time.
void ShowDue(bool isRunning) {
  const DateTime now = DateTime::Now();
  if (now < scheduler.nextDue) return;
  std::vector<Entry>& scheduled = scheduler.schedule.scheduled;
  for (auto entry = scheduled.begin(); entry != scheduled.end();) {
    Notification& shown = entry->notification;
    if (shown.fireTime > now) {
      ++entry;
      continue;
    }
    ServiceLog::Record(Service::Notifications, "Shown", Describe(*entry));
    // A repeating notification adds its id at each showing, so an id can be here more than once.
    scheduler.schedule.displayed.push_back(entry->id);
    // What came due while the game was closed is shown without raising the event.
    if (isRunning) OnReceived()({entry->id, entry->channel, shown});
    if (shown.repeatSeconds <= 0) {
      entry = scheduled.erase(entry);
      continue;
    }
    // A device that was off for days shows a repeating notification once, not once a day.
    const double missed = std::floor((now - shown.fireTime).TotalSeconds() /
                                     static_cast<double>(shown.repeatSeconds));
    // For a daily notification due Monday 9:00 and seen Thursday 10:00, 262,800 / 86,400 rounds
    // down to 3, so it moves 4 days on, to Friday 9:00. The added 1 puts the new time after `now`
    // even when the notification is exactly on time.
    shown.fireTime =
        shown.fireTime.AddSeconds((missed + 1) * static_cast<double>(shown.repeatSeconds));
    ++entry;
  }
  FindNextDue();
  Save();
}

/// From the first call on, shows each notification on the frame it comes due.
void WatchWhileRunning() {
  static bool isWatching = false;
  if (std::exchange(isWatching, true)) return;
  Engine::OnFrameStart().Subscribe([] {
    // After a change of data folder the loaded schedule belongs to the former one, so it stays
    // silent until `Current` loads the new one.
    if (DateTime::Now() >= scheduler.nextDue && scheduler.path == DataFolder::File(kFile))
      ShowDue(true);
  });
}

/// The schedule of the open data folder, brought up to date.
ScheduleFile& Current() {
  WatchWhileRunning();
  const std::string path = DataFolder::File(kFile);
  if (path == scheduler.path) {
    ShowDue(true);
    return scheduler.schedule;
  }
  // Also resets `nextDue` and `lastId`. A missing file is no error and leaves this empty schedule.
  scheduler = {path, {}};
  if (std::ifstream file{path}) {
    std::stringstream text;
    text << file.rdbuf();
    if (auto read = ParseRecord<ScheduleFile>(text.str())) {
      scheduler.schedule = std::move(*read);
    } else {
      Log::Error("The notification schedule cannot be read, so it starts empty");
    }
  }
  // Has to come first: `ShowDue` returns early while `nextDue` is still at its maximum.
  FindNextDue();
  ShowDue(false);
  return scheduler.schedule;
}

}  // namespace

void CancelAllScheduled() {
  // Whatever is already due is shown here first, so cancelling affects only what still lies ahead.
  ScheduleFile& schedule = Current();
  ServiceLog::Record(Service::Notifications, "CancelAllScheduled",
                     {{"count", static_cast<int>(schedule.scheduled.size())}});
  schedule.scheduled.clear();
  FindNextDue();
  Save();
}

void CancelAllDisplayed() {
  ScheduleFile& schedule = Current();
  ServiceLog::Record(Service::Notifications, "CancelAllDisplayed",
                     {{"count", static_cast<int>(schedule.displayed.size())}});
  schedule.displayed.clear();
  Save();
}

void RegisterChannel(const Channel& channel) {
  // Brings the schedule up to date; the channel itself is recorded but not stored.
  Current();
  ServiceLog::Record(Service::Notifications, "RegisterChannel",
                     {{"id", channel.id},
                      {"name", channel.name},
                      {"description", channel.description},
                      {"importance", channel.importance}});
}

int Schedule(const Notification& notification, std::string_view channel) {
  // The device draws them from the game's own art, where a missing one would leave a blank.
  for (const std::string& icon : {notification.smallIcon, notification.largeIcon}) {
    // A missing icon is logged, and the notification is scheduled all the same.
    if (!Picture::Exists(std::string(kIconFolder) + icon))
      Log::Error("No notification icon " + icon);
  }
  ScheduleFile& schedule = Current();
  const Entry entry{++schedule.lastId, std::string(channel), notification};
  ServiceLog::Record(Service::Notifications, "Schedule", Describe(entry));
  schedule.scheduled.push_back(entry);
  // A fire time already past is not shown here but on the next frame or call.
  FindNextDue();
  Save();
  return entry.id;
}

Event<const Received&>& OnReceived() {
  static Event<const Received&> event;
  return event;
}

}  // namespace roost::Notifications
