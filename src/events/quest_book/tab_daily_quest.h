#pragma once

#include <vector>

#include "framework/tabs/tab_button_base.h"
#include "platform/layout/template.h"

namespace roost {

class QuestItem;
class ScrollView;

/// The tab of today's tasks.
class TabDailyQuest : public TabButtonBase {
 public:
  /// The list back at its top.
  void OnClickSelecTab() override;
  /// The dot, while something waits to be claimed.
  void RefreshNoti();
  void SortUpAscending();
  std::vector<Ref<Node>> Rows() const;
  const std::vector<Ref<QuestItem>>& Items() const { return _questItems; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// At midnight the list starts afresh under the open book.
  void OnNewDay();

  Template _row;
  Ref<ScrollView> _scrollRect;
  std::vector<Ref<QuestItem>> _questItems;
};

}  // namespace roost
