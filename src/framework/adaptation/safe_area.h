#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Anchors a node, by default its own, to the part of the screen that no cut-out covers. The node's
/// parent fills the screen.
class SafeArea : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<Node> _safeAreaTransform;
};

}  // namespace roost
