/*
 * Switches between the two tabs and pops the chosen tab's rows in one after another. `_popIn`
 * holds the running animation, which a change of tab stops before starting its own.
 */
#include "events/quest_book/popup_quest.h"

#include "events/quest_book/tab_archievement.h"
#include "events/quest_book/tab_daily_quest.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kRowsThatPopIn = 11;

}  // namespace

ROOST_COMPONENT(PopupQuest);

void PopupQuest::Bind(Binder& bind) {
  bind.Field("tabObj", _tabObj);
  bind.Field("tabDailyQuest", _tabDailyQuest);
  bind.Field("tabArchievement", _tabArchievement);
  bind.Field("ease", ease);
  bind.Field("delayTime", _delayTime);
  bind.Field("duration", _duration);
  bind.Handler("OnClickChangeTab", &PopupQuest::OnClickChangeTab);
}

// The daily tab is the initial `_currentTab`, so its rows pop in without going through
// `ChangeTab`.
void PopupQuest::OnFirstActive() { _popIn = Run(PopIn(_tabDailyQuest->Rows())); }

void PopupQuest::OnClickChangeTab(TABPOPUP id) {
  if (id == _currentTab) return;
  // The index in `_tabObj` is compared with the enum's value, so the daily panel must come first
  // and the achievements second.
  for (int tab = 0; tab < std::ssize(_tabObj); ++tab) {
    _tabObj[tab]->SetActive(tab == static_cast<int>(id));
  }
  _currentTab = id;
  ChangeTab(id);
}

void PopupQuest::ChangeTab(TABPOPUP tab) {
  const bool achievements = tab == TABPOPUP::Achievement;
  TabButtonBase& chosen = achievements ? static_cast<TabButtonBase&>(*_tabArchievement)
                                       : static_cast<TabButtonBase&>(*_tabDailyQuest);
  TabButtonBase& other = achievements ? static_cast<TabButtonBase&>(*_tabDailyQuest)
                                      : static_cast<TabButtonBase&>(*_tabArchievement);
  chosen.OnClickSelecTab();
  other.OnDeSelect();
  // Rows that a stopped run leaves at scale 0 are set again when their tab is next chosen.
  _popIn.Stop();
  _popIn = Run(PopIn(achievements ? _tabArchievement->Rows() : _tabDailyQuest->Rows()));
}

// The list is taken by value because the coroutine outlives the call that passes it.
Steps PopupQuest::PopIn(std::vector<Ref<Node>> rows) {
  const int popping = std::min(kRowsThatPopIn, static_cast<int>(rows.size()));
  // Of 20 rows, the first 11 start at 0 and the other 9 at full size; with 3 rows, all of them pop
  // in.
  for (int row = 0; row < std::ssize(rows); ++row) rows[row]->SetScale(row < popping ? 0 : 1);
  for (int row = 0; row < popping; ++row) {
    co_await Seconds(_delayTime);
    if (rows[row]) Tweens::Scale(rows[row], 1, _duration).SetEase(ease);
  }
}

}  // namespace roost
