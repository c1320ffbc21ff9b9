#pragma once

#include <vector>

#include "framework/tabs/tab_button_base.h"
#include "platform/animation/tween.h"
#include "platform/layout/template.h"

namespace roost {

class AchievementItem;
class ScrollView;
struct Achiviement;

/// The tab of the achievements. It can bring one row into view and make it pulse.
class TabArchievement : public TabButtonBase {
 public:
  /// The list back at its top.
  void OnClickSelecTab() override;
  /// The dot, while something waits to be claimed.
  void RefreshNoti();
  void SortUpAscending();
  std::vector<Ref<Node>> Rows() const;
  const std::vector<Ref<AchievementItem>>& Items() const { return achiviements; }
  /// Scrolls to the row of that achievement, if there is one, and makes it pulse.
  void GetAchievementItem(const Achiviement& entry);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  Steps Focus(Ref<Node> row);

  Template _row;
  Ref<ScrollView> _scrollRect;
  std::vector<Ref<AchievementItem>> achiviements;
  Tween _tween;
  StepsHandle _focus;
};

}  // namespace roost
