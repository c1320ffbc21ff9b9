/*
 * Runs one challenge row from a single stored counter. A press of either button adds one, and
 * whether the count is even or odd decides which button is offered next. Challenge also announces
 * the row's game mode and loads the game, while WatchAd stays in the popup and refreshes its
 * icons.
 */
#include "level/daily/today_quest_item.h"

#include <array>

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "framework/screens/manager.h"
#include "level/daily/popup_today_quest.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

struct Twist {
  StoredInt counter;
  MODEGAME mode;
};

/// By `TodayQuestType`.
constexpr std::array kTwists{
    Twist{PlayerData::TodayQuestHidden, MODEGAME::QUEST_HIDDEN},
    Twist{PlayerData::TodayQuestTime, MODEGAME::QUEST_TIME},
    Twist{PlayerData::TodayQuestMove, MODEGAME::QUEST_MOVE},
};

// The enum's value is the index, so kTwists must keep the order of TodayQuestType; at() throws for
// a value beyond the table.
const Twist& TwistOf(TodayQuestType type) { return kTwists.at(static_cast<std::size_t>(type)); }

}  // namespace

ROOST_COMPONENT(TodayQuestItem);

const StoredInt& TodayQuestItem::CounterOf(TodayQuestType type) { return TwistOf(type).counter; }

void TodayQuestItem::Bind(Binder& bind) {
  bind.Field("questType", _questType);
  bind.Field("buttonChallenge", _buttonChallenge);
  bind.Field("buttonWatchAd", _buttonWatchAd);
  bind.Handler("Challenge", &TodayQuestItem::Challenge);
  bind.Handler("WatchAd", &TodayQuestItem::WatchAd);
}

void TodayQuestItem::UpdateQuestButton() {
  // An even count leaves the challenge open: 0 shows the challenge button, 1 the ad button, 2 the
  // challenge button again.
  const bool isOpen = CounterOf(_questType).Get() % 2 == 0;
  _buttonChallenge->SetActive(isOpen);
  _buttonWatchAd->SetActive(!isOpen);
}

void TodayQuestItem::UpdateQuestData() {
  // Counted before the refresh, because UpdateQuestButton reads the stored number.
  CounterOf(_questType).Add(1);
  UpdateQuestButton();
}

void TodayQuestItem::Challenge() {
  Log::Error("Challenge");
  UpdateQuestData();
  // Announced before the hiding starts, so the new mode is out by the time the callback loads the
  // Game screen.
  ActionEvent::OnChangeModeGame(TwistOf(_questType).mode);
  PopupTodayQuest::Instance().Hide([] { Manager::Load("Game"); });
}

void TodayQuestItem::WatchAd() {
  Log::Error("WatchAd");
  UpdateQuestData();
  PopupTodayQuest::Instance().UpdateQuestIcons();
}

}  // namespace roost
