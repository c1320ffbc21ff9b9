/*
 * Fills the race's header texts from the record, choosing the status line once, in OnCreate, so it
 * keeps its wording if the race ends or the streak grows while the header is up.
 */
#include "events/balloon_race/event_time_sky_bird.h"

#include "data/language/game_language.h"
#include "events/balloon_race/data_balloon_race_manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(EventTimeSkyBird);

void EventTimeSkyBird::Bind(Binder& bind) {
  EventTime::Bind(bind);
  bind.Field("event_SkyText", _event_SkyText);
  bind.Field("compleText", _compleText);
}

const char* EventTimeSkyBird::StatusKey(bool isOver, int value) {
  // The end of the race outweighs the value. Before that, a value below kTopValue is still
  // climbing, and kTopValue itself already counts as the top.
  if (isOver) return kOver;
  return value < UserDataBalloonRace::kTopValue ? kClimbing : kAtTop;
}

void EventTimeSkyBird::OnCreate() {
  const UserDataBalloonRace& race = DataBalloonRaceManager::UserDataBalloonRace;
  _event_SkyText->SetText(
      GameLanguage::Get(StatusKey(race.IsOverTime(), race.CurrentValueWinStreak)));
}

void EventTimeSkyBird::DisplayComple(bool active) {
  _compleText->SetText(GameLanguage::Get(kCompleted));
  _compleText->SetActive(active);
}

}  // namespace roost
