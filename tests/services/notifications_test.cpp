/*
 * Launches the game's managers under a set wall clock and checks which notification calls reach
 * the service log. The fixture subscribes once, in its constructor, and keeps the notification
 * lines. StartAt empties them just before a launch, so Calls and the indexed lines describe the
 * latest start alone. Tests that start twice rely on the schedule lasting in the data folder from
 * one start to the next.
 */
#include <fstream>

#include "data/language/game_language.h"
#include "platform/storage/prefs.h"
#include "services/services_fixture.h"

namespace roost {
namespace {

using testing::ElementsAre;

class NotificationsTest : public ServicesTest {
 protected:
  /// Each call to the scheduler, as "call" or "call fireTime".
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const Json& line : lines) {
      std::string call = line["call"].AsString();
      // Calls without a fireTime stay a bare name, so an expected list can mix "RegisterChannel"
      // with "Schedule 2025-05-04T12:00:00".
      if (line["args"].Find("fireTime")) call += " " + line["args"]["fireTime"].AsString();
      calls.push_back(call);
    }
    return calls;
  }

  void StartAt(DateTime now) {
    WallClock::Set(now);
    lines.clear();
    Launch();
  }

  NotificationsTest() {
    ServiceLog::OnRecorded().Subscribe(&listener, [this](const Json& line) {
      if (line["service"] == "notifications") lines.push_back(line);
    });
  }

  std::vector<Json> lines;
  Object listener;
};

TEST_F(NotificationsTest, EachStartSchedulesTwoDailyRemindersForTheNextDay) {
  // At 9:00 the noon of 3 May is still ahead, yet both starts must schedule for 4 May.
  for (const DateTime now : {DateTime(2025, 5, 3, 9), DateTime(2025, 5, 3, 23, 30)}) {
    StartAt(now);
    EXPECT_THAT(Calls(),
                ElementsAre("CancelAllScheduled", "CancelAllDisplayed", "RegisterChannel",
                            "Schedule 2025-05-04T12:00:00", "Schedule 2025-05-04T20:00:00"));
  }
  // Indexes follow the order checked above: 2 is the channel, 3 and 4 are the reminders.
  const Json& channel = lines.at(2)["args"];
  EXPECT_EQ(channel.ToString(), R"({"id":"channel_id","name":"Default Channel",)"
                                R"("description":"Generic notifications","importance":3})");
  for (const Json& reminder : {lines.at(3)["args"], lines.at(4)["args"]}) {
    EXPECT_EQ(reminder["channel"], "channel_id");
    EXPECT_EQ(reminder["repeatSeconds"], 24 * 60 * 60);
    EXPECT_EQ(reminder["smallIcon"], "small_icon");
    EXPECT_EQ(reminder["largeIcon"], "large_icon");
  }
  EXPECT_EQ(lines.at(3)["args"]["title"], GameLanguage::Get("noti_1_title"));
  EXPECT_EQ(lines.at(4)["args"]["text"], GameLanguage::Get("noti_2_text"));
}

TEST_F(NotificationsTest, ANextStartShowsWhatCameDueAndReplacesTheRest) {
  StartAt({2025, 5, 3, 9});
  StartAt({2025, 5, 4, 13});
  EXPECT_THAT(Calls(), ElementsAre("Shown 2025-05-04T12:00:00", "CancelAllScheduled",
                                   "CancelAllDisplayed", "RegisterChannel",
                                   "Schedule 2025-05-05T12:00:00", "Schedule 2025-05-05T20:00:00"));
  // The noon reminder repeats, so it still counts as scheduled after it was shown, beside the
  // evening one. It alone is on display.
  EXPECT_EQ(lines.at(1)["args"]["count"], 2);
  EXPECT_EQ(lines.at(2)["args"]["count"], 1);
}

TEST_F(NotificationsTest, ADailyReminderMissedForDaysIsShownOnce) {
  StartAt({2025, 5, 3, 9});
  lines.clear();
  // By 21:00 on 9 May each reminder has come due six times, but only its first time is shown.
  WallClock::Set({2025, 5, 9, 21});
  AwaitServices();
  EXPECT_THAT(Calls(), ElementsAre("Shown 2025-05-04T12:00:00", "Shown 2025-05-04T20:00:00"));
}

TEST_F(NotificationsTest, AnUnreadableScheduleStartsEmpty) {
  // The JSON breaks off inside a string. The temporary stream closes at the end of this statement,
  // so the bytes are on disk before the launch reads them.
  std::ofstream(DataFolder::File("notifications.json")) << "{\"scheduled\": [{\"id\": \"x";
  StartAt({2025, 5, 3, 9});
  EXPECT_EQ(lines.at(0)["args"]["count"], 0);
  EXPECT_EQ(Calls().size(), 5);
}

}  // namespace
}  // namespace roost
