#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace roost {

/// One tab of a `TabBar`. A subclass restyles it.
class TabButton : public Component {
 public:
  virtual void Resize(float width, float left);
  virtual void SetNormal() {}
  virtual void SetSelected() {}
};

/// Shares its width among the `TabButton`s of its children; the selected one gets a double share.
class TabBar : public Component {
 public:
  void SetCurrentTab(int index);

 private:
  void OnCreate() override;

  std::vector<Ref<TabButton>> _tabs;
};

}  // namespace roost
