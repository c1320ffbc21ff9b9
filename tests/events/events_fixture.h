#pragma once

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/core/clock.h"
#include "services/services_fixture.h"

namespace roost {

/// A player who has just reached the level from which tasks and achievements count.
class EventsTest : public ServicesTest {
 protected:
  EventsTest() { PlayerData::HighestLevel.Set(Const::LEVEL_UNLOCK_QUEST); }

  static void SkipDays(int days) { WallClock::Shift(TimeSpan::FromDays(days).TotalSeconds()); }

  static void PlayMinutes(double minutes) {
    Time::SetScale(20);
    for (const double end = Time::Now() + minutes * 60; Time::Now() < end;) Engine::RunFrame(0.05);
    Time::SetScale(1);
  }
};

}  // namespace roost
