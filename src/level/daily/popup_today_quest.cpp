/*
 * Shows which challenges were tried today and how much of the day is left. Open sets the icons
 * before the popup appears, a coroutine started on first activation rewrites the time each second,
 * and Close stops it before hiding.
 */
#include "level/daily/popup_today_quest.h"

#include "data/config/const.h"
#include "data/config/preference_keys.h"
#include "data/language/game_language.h"
#include "level/daily/limit_time.h"
#include "level/daily/today_quest_item.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr StoredDate kEndOfDay{Const::TODAY_TIME_RESET};

}  // namespace

ROOST_COMPONENT(PopupTodayQuest);

void PopupTodayQuest::Bind(Binder& bind) {
  bind.Field("activeQuestIcon", _activeQuestIcons);
  bind.Field("inactiveQuestIcon", _inactiveQuestIcons);
  bind.Field("timeReset", _timeReset);
  bind.Handler("Close", &PopupTodayQuest::Close);
  bind.Handler("ClaimClearedReward", [] { Log::Error("ClaimClearedReward"); });
}

std::string PopupTodayQuest::NextResetTime() {
  // Once the stored end of day has passed, the difference turns negative; the floor makes the text
  // stay at 00:00:00.
  return LimitTime::Describe(std::max(kEndOfDay.Get() - DateTime::Now(), TimeSpan()));
}

void PopupTodayQuest::Open() {
  UpdateQuestIcons();
  Show();
}

void PopupTodayQuest::Close() {
  _textTimer.Stop();
  Hide();
}

void PopupTodayQuest::UpdateQuestIcons() {
  for (std::size_t i = 0; i < _activeQuestIcons.size(); ++i) {
    // The index doubles as a TodayQuestType, so both icon lists must follow that enum: 0 Hidden, 1
    // Time, 2 Move. An index beyond it throws in CounterOf.
    const bool isTried = TodayQuestItem::CounterOf(static_cast<TodayQuestType>(i)).Get() > 0;
    _activeQuestIcons[i]->SetActive(isTried);
    _inactiveQuestIcons.at(i)->SetActive(!isTried);
  }
}

Steps PopupTodayQuest::ShowTimeLeft() {
  while (true) {
    // The time is worked out from the clock on each pass, so late wake-ups don't add up to an
    // error.
    _timeReset->SetText(Format("{0}<br><size=32><color=#FF7600>{1}</color></size>",
                               GameLanguage::Get("txt_quest_reset"), NextResetTime()));
    co_await Seconds(1);
  }
}

}  // namespace roost
