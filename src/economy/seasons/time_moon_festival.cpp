/*
 * Turns the span between now and a season's end into label text, once a second, until none is
 * left. The loop starts when the component is first active, and works the span out afresh from the
 * clock on each pass, so delays between steps do not add up.
 */
#include "economy/seasons/time_moon_festival.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr int kHalloween = 1;
constexpr int kHalloweenEndMonth = 11;
constexpr int kMoonFestivalEndMonth = 10;
constexpr float kStepSeconds = 1;

}  // namespace

std::string SeasonCountdownText(TimeSpan left, const std::string& daysFormat) {
  if (left <= TimeSpan()) return "00:00";
  // Below one day the hours stay under 24, so two digits hold them. A span of 1 day, 3 hours and
  // 20 minutes goes on to `daysFormat` with 1 and 3, and the minutes are dropped.
  if (left.Days() < 1)
    return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
  return Format(daysFormat, left.Days(), left.Hours());
}

ROOST_COMPONENT(TimeMoonFestival);

void TimeMoonFestival::Bind(Binder& bind) {
  bind.Field("type", _type);
  bind.Field("timeMoonFestival", _timeMoonFestival);
}

void TimeMoonFestival::OnFirstActive() { Run(CountDown()); }

DateTime TimeMoonFestival::Target() const {
  const int month = _type == kHalloween ? kHalloweenEndMonth : kMoonFestivalEndMonth;
  // Midnight on the first of the month after the season, so Halloween runs through the whole of
  // October and the moon festival through September.
  return DateTime(DateTime::Now().Year(), month, 1);
}

Steps TimeMoonFestival::CountDown() {
  const std::string daysFormat = GameLanguage::Get("txt_time_left_days_hours");
  while (true) {
    const TimeSpan left = Target() - DateTime::Now();
    _timeMoonFestival->SetText(SeasonCountdownText(left, daysFormat));
    // Tested after the text is set, so the label already reads "00:00" when the loop ends.
    if (left <= TimeSpan()) co_return;
    co_await RealSeconds(kStepSeconds);
  }
}

}  // namespace roost
