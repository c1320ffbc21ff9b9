#pragma once

#include "platform/scene/component.h"

namespace roost {

/// The red dot on the home screen's chest button, which says that the chest can be opened.
class NotiCoinReward : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override { UpdateNotiIconDisplay(); }
  void UpdateNotiIconDisplay();

  Ref<Node> _objNotiIcon;
};

}  // namespace roost
