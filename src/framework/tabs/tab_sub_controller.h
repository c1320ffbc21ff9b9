#pragma once

#include <any>
#include <string>

#include "framework/screens/tweener.h"

namespace roost {

class TabController;

/// One page of a `TabController`, with the hooks of a screen. It also runs alone.
class TabSubController : public Tweener {
 public:
  Ref<TabController> tab;

  virtual std::string SceneName() const { return ""; }
  virtual void OnKeyBack() {}
  virtual void OnActive(const std::any& /*data*/) {}
  virtual void OnShown() {}
  virtual void OnHidden() {}

  /// Makes it transparent; `Play` fades it in.
  void Hide() { ApplyProgress(0); }

 protected:
  void OnCreate() override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override { OnShown(); }
};

}  // namespace roost
