/*
 * Keeps a row of sub-screens in step with the snap scroll and the tab bar. `GoToScreen` starts the
 * glide and marks the tab at once, but `_currentTabIndex` changes only when the scroll reports a
 * page reached. Sub-screens are found by index, so their order has to match that of the scroll's
 * pages.
 */
#include "framework/tabs/tab_controller.h"

#include "framework/tabs/scroll_snap_rect.h"
#include "framework/tabs/tab_bar.h"
#include "framework/tabs/tab_sub_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TabController);

void TabController::Bind(Binder& bind) {
  bind.Field("startingScreen", _startingScreen);
  bind.Field("horizontalScrollSnap", _horizontalScrollSnap);
  bind.Field("tabBar", _tabBar);
  bind.Handler("GoToScreen", &TabController::GoToScreen);
}

void TabController::OnCreate() {
  _currentTabIndex = _startingScreen;
  for (TabSubController* sub : GetNode().FindAll<TabSubController>()) {
    _subControllers.emplace_back(sub);
    // Set before `OnActive`, so that the hook can already reach its controller.
    sub->tab = this;
    sub->OnActive({});
  }
  _horizontalScrollSnap->onPageReached.Subscribe(this, &TabController::OnSelectionChangeEndEvent);
}

void TabController::OnFirstActive() { _tabBar->SetCurrentTab(_startingScreen); }

TabSubController* TabController::Current() const {
  const bool exists = _currentTabIndex >= 0 && _currentTabIndex < std::ssize(_subControllers);
  return exists ? _subControllers[_currentTabIndex].Get() : nullptr;
}

void TabController::OnShown() {
  if (Current()) Current()->OnShown();
}

void TabController::OnKeyBack() {
  if (Current()) Current()->OnKeyBack();
}

void TabController::GoToScreen(int index) {
  _horizontalScrollSnap->LerpToPage(index);
  _tabBar->SetCurrentTab(index);
}

void TabController::OnSelectionChangeEndEvent(int index) {
  // A glide that returns to the page it left also reports its arrival, and must not run the hooks
  // again.
  if (index == _currentTabIndex) return;
  if (index < 0 || index >= std::ssize(_subControllers)) {
    return Log::Error(Format("There is no tab {0}", index));
  }
  _subControllers[index]->OnShown();
  // `Current()` is still the old sub-screen here, as the index changes only afterwards.
  if (Current()) Current()->OnHidden();
  _currentTabIndex = index;
  _tabBar->SetCurrentTab(index);
}

void TabController::Load(const std::string& sceneName, const std::any& data,
                         const std::string& folder) {
  if (!Current()) return Log::Error("There is no tab to replace");
  Node& old = Current()->GetNode();
  auto& sub =
      Template(Format("{0}/{1}", folder, sceneName)).Instantiate<TabSubController>(*old.Parent());
  Node& node = sub.GetNode();
  // The new node takes over the old one's place and geometry, because the snap scroll lays its
  // pages out only once.
  node.SetSiblingIndex(old.SiblingIndex());
  node.anchorMin = old.anchorMin;
  node.anchorMax = old.anchorMax;
  node.pivot = old.pivot;
  node.anchoredPosition = old.anchoredPosition;
  node.sizeDelta = old.sizeDelta;

  Current()->OnHidden();
  old.Destroy();
  _subControllers[_currentTabIndex] = sub;
  sub.tab = this;
  sub.OnActive(data);
  // `OnShown` is not called here: the sub-screen calls it from `OnEndAnimation`.
  sub.Hide();
  sub.Play();
}

}  // namespace roost
