#pragma once

#include <vector>

#include "framework/singleton.h"
#include "platform/animation/ease.h"

namespace roost {

class TabArchievement;
class TabDailyQuest;

/// Which tab of the quest book; the other values belong to other screens' tabs.
enum class TABPOPUP {
  Daily_Quest,
  Achievement,
  Coins,
  Boosters,
  Rank_Total,
  Rank_Weekly,
  Glam,
  Unique
};

/// The quest book, the home panel with today's tasks on one tab and the achievements on the other.
class PopupQuest : public SingletonComponent<PopupQuest> {
 public:
  void OnClickChangeTab(TABPOPUP id);
  TabArchievement& GetTabArchievement() const { return *_tabArchievement; }
  TabDailyQuest& GetTabDailyQuest() const { return *_tabDailyQuest; }
  TABPOPUP CurrentTab() const { return _currentTab; }

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void ChangeTab(TABPOPUP tab);
  /// Rows past the first screenful are shown at once.
  Steps PopIn(std::vector<Ref<Node>> rows);

  std::vector<Ref<Node>> _tabObj;
  Ref<TabDailyQuest> _tabDailyQuest;
  Ref<TabArchievement> _tabArchievement;
  Ease ease = Ease::OutBack;
  float _delayTime = 0.04F;
  float _duration = 0.25F;
  TABPOPUP _currentTab = TABPOPUP::Daily_Quest;
  StepsHandle _popIn;
};

}  // namespace roost
