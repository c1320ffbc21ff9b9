/*
 * Lays the tabs side by side over the bar's width, and gives each its look, whenever a tab is
 * selected.
 */
#include "framework/tabs/tab_bar.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TabButton);
ROOST_COMPONENT(TabBar);

void TabButton::Resize(float width, float left) {
  GetNode().sizeDelta.x = width;
  GetNode().anchoredPosition = {left + width / 2, 0};
}

void TabBar::OnCreate() {
  for (const Node* child : GetNode().Children()) {
    if (auto* tab = child->Get<TabButton>()) _tabs.emplace_back(tab);
  }
}

void TabBar::SetCurrentTab(int index) {
  // The extra share is the selected tab's second one: a width of 400 with 3 tabs gives shares of
  // 100, so 200, 100 and 100.
  const float unit = GetNode().Size().x / static_cast<float>(_tabs.size() + 1);
  float left = -GetNode().Size().x / 2;
  for (int tab = 0; tab < std::ssize(_tabs); ++tab) {
    const float width = tab == index ? 2 * unit : unit;
    _tabs[tab]->Resize(width, left);
    tab == index ? _tabs[tab]->SetSelected() : _tabs[tab]->SetNormal();
    left += width;
  }
}

}  // namespace roost
