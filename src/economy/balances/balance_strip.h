#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Shrinks the row of balance bars beneath it to fit, however many of them are shown.
class BalanceStrip : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnLayout() override;

  Ref<Node> _bars;
};

}  // namespace roost
