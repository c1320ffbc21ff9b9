#pragma once

#include "platform/scene/component.h"

namespace roost::Velmar {

/// A host for timed steps that must outlive screens.
class Runner : public Component {
 public:
  /// Made on first use.
  static Runner& Instance() {
    static Ref<Runner> instance;
    if (!instance) {
      Node& node = Node::Create("Runner");
      node.KeepAcrossScreens();
      instance = node.Add<Runner>();
    }
    return *instance;
  }
};

}  // namespace roost::Velmar
