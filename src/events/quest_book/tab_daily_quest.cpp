/*
 * Builds one row for each task that is not hidden and keeps the rows sorted, with a dot on the tab
 * button while a task can be claimed. The dot and the order follow separate events, and the daily
 * reset refreshes both.
 */
#include "events/quest_book/tab_daily_quest.h"

#include "events/quest_book/quest_item.h"
#include "events/quest_book/quest_rows.h"
#include "events/tasks/quest_manager.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/ui/scroll_view.h"

namespace roost {

ROOST_COMPONENT(TabDailyQuest);

void TabDailyQuest::Bind(Binder& bind) {
  bind.Field("scrollRect", _scrollRect);
  bind.Field("row", _row);
}

void TabDailyQuest::OnCreate() {
  for (const auto& [key, quest] : QuestManager::userDataQuest.Quests) {
    if (quest.IsHidden()) continue;
    QuestItem& item = _row.Instantiate<QuestItem>(_scrollRect->Content());
    item.Initialized(key);
    _questItems.emplace_back(item);
  }
  SortUpAscending();
  RefreshNoti();
  ActionEvent::OnNotiQuest.Subscribe(this, &TabDailyQuest::RefreshNoti);
  ActionEvent::OnUpdateOderQuest.Subscribe(this, &TabDailyQuest::SortUpAscending);
  ActionEvent::OnResetAllQuest.Subscribe(this, &TabDailyQuest::OnNewDay);
}

// The rows made in OnCreate are reused under the same keys. They are redrawn first, then sorted
// and counted by the new day's state.
void TabDailyQuest::OnNewDay() {
  for (const Ref<QuestItem>& item : _questItems) item->Redisplay();
  SortUpAscending();
  RefreshNoti();
}

void TabDailyQuest::OnClickSelecTab() {
  TabButtonBase::OnClickSelecTab();
  _scrollRect->ScrollToTop();
}

void TabDailyQuest::RefreshNoti() { OnActiveNoti(QuestManager::CompleteQuest()); }

void TabDailyQuest::SortUpAscending() { PlaceInOrder(_questItems); }

std::vector<Ref<Node>> TabDailyQuest::Rows() const { return NodesOf(_questItems); }

}  // namespace roost
