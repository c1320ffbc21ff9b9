/*
 * Checks whether the device clock is trusted by comparing it with the Date header of a local
 * server. The verdict is stored in Prefs, 1 for trusted and 2 for not, and outlasts the probe that
 * reached it.
 */
#include "data/web_time/time_from_to_google.h"

#include <gtest/gtest.h>

#include "data/config/web_config.h"
#include "platform/engine.h"
#include "platform/storage/prefs.h"
#include "support/loopback_server.h"

namespace roost {
namespace {

constexpr char kVerdict[] = "IsUsingUbiasedTime";

/// Starts the probe against a server that gives `date`, and says whether it trusts the clock.
bool Probe(const std::string& date) {
  WallClock::Set({2025, 3, 5, 10});
  LoopbackServer server("HTTP/1.0 200 OK\r\nDate: " + date + "\r\n\r\n");
  WebConfig::Instance().timeServer = server.Address();
  TimeFromToGoogle& probe = Node::Create("").Add<TimeFromToGoogle>();
  // An earlier verdict may already be stored, so at least 50 frames run; without a verdict it
  // gives up after 2000.
  for (int frame = 0; frame < 2000 && (frame < 50 || !Prefs::Has(kVerdict)); ++frame) {
    Engine::RunFrame(0);
    usleep(500);
  }
  return probe.isUsingUnbiasedTime;
}

TEST(WebTime, TrustsAClockWithinAMinute) {
  EXPECT_TRUE(Probe("Wed, 05 Mar 2025 10:01:00 GMT"));
  EXPECT_EQ(Prefs::GetInt(kVerdict), 1);
  // Moving the device clock by an hour must not move the time the probe gives.
  WallClock::Shift(3600);
  EXPECT_EQ(TimeFromToGoogle::Instance().Now(), DateTime(2025, 3, 5, 10));
  EXPECT_EQ(TimeFromToGoogle::Instance().UtcNow(), DateTime(2025, 3, 5, 10, 1));
}

TEST(WebTime, AVerdictIsFinalButAnUnreadableDateGivesNone) {
  Probe("yesterday");
  EXPECT_FALSE(Prefs::Has(kVerdict));
  EXPECT_FALSE(Probe("Wed, 05 Mar 2025 09:55:00 GMT"));
  // This date matches exactly, but the stored 2 stands.
  EXPECT_FALSE(Probe("Wed, 05 Mar 2025 10:00:00 GMT"));
  EXPECT_EQ(Prefs::GetInt(kVerdict), 2);
}

}  // namespace
}  // namespace roost
