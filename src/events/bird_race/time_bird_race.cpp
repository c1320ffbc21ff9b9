/*
 * Counts down on a label to a Saturday midnight and then shows the finish text. The target is read
 * from storage, or worked out and stored when there is none, so a restart goes on with the same
 * countdown. Once it has passed, the key is deleted, which lets a later activation choose a new
 * target.
 */
#include "events/bird_race/time_bird_race.h"

#include "data/language/game_language.h"
#include "events/icons/event_time.h"
#include "platform/layout/binder.h"
#include "platform/storage/prefs.h"
#include "platform/storage/stored_value.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kDaysInWeek = 7;
constexpr int kSaturday = 6;
constexpr int kWeekAndSaturday = 13;
constexpr float kTick = 1;

}  // namespace

ROOST_COMPONENT(TimeBirdRace);

void TimeBirdRace::Bind(Binder& bind) { bind.Field("timeBirdRace", _timeBirdRace); }

DateTime TimeBirdRace::NextSaturday(DateTime now) {
  const int day = static_cast<int>(now.DayOfWeek());
  // Sunday is 0, so Wednesday (3) gives (13 - 3) % 7 = 3 days.
  const int days = day == kSaturday ? 0 : (kWeekAndSaturday - day) % kDaysInWeek;
  return now.AddDays(days).Date();
}

// A stored target that won't parse counts as none, and a new one takes its place.
void TimeBirdRace::OnFirstActive() {
  constexpr StoredDate kStored{kTargetTime};
  const std::optional<DateTime> stored = kStored.Find();
  _time = stored ? *stored : NextSaturday(DateTime::Now());
  if (!stored) kStored.Set(_time);
  Run(CountDown());
}

Steps TimeBirdRace::CountDown() {
  while (DateTime::Now() < _time) {
    _timeBirdRace->SetText(EventTime::Describe(_time - DateTime::Now(), TimeEventType::Popup));
    co_await Seconds(kTick);
  }
  _timeBirdRace->SetText(GameLanguage::Get("txt_race_finish"));
  Prefs::Delete(kTargetTime);
}

}  // namespace roost
