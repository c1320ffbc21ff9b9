#pragma once

#include <any>
#include <vector>

#include "framework/screens/controller.h"

namespace roost {

class ScrollSnapRect;
class TabBar;
class TabSubController;

/// A screen whose content is a row of sub-screens, paged by a snap scroll under a tab bar.
class TabController : public Controller {
 public:
  /// Null when there is none.
  TabSubController* Current() const;

  void GoToScreen(int index);
  /// The snap scroll has come to rest on that page.
  virtual void OnSelectionChangeEndEvent(int index);

  /// Replaces the current sub-screen by the layout `folder`/`sceneName`, which fades in.
  void Load(const std::string& sceneName, const std::any& data, const std::string& folder);

  std::string SceneName() const override { return ""; }
  void OnShown() override;
  void OnKeyBack() override;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

 private:
  int _startingScreen = 0;
  Ref<ScrollSnapRect> _horizontalScrollSnap;
  Ref<TabBar> _tabBar;
  std::vector<Ref<TabSubController>> _subControllers;
  int _currentTabIndex = 0;
};

}  // namespace roost
