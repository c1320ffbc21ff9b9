#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Shifts its node by `offset` on a screen that is at least twice as tall as it is wide.
class ResponsiveUI : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _normalAnchor = GetNode().anchoredPosition; }
  void OnFirstActive() override;

  Vec2 _offset;
  Vec2 _normalAnchor;
};

}  // namespace roost
