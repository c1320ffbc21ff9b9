#pragma once

#include "platform/scene/component.h"

namespace roost {

class ScrollView;

/// On the task list's content: starts it at the top, and hangs the last few rows from there.
class PopupTaskDecorUI : public Component {
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<ScrollView> _scroll;
};

}  // namespace roost
