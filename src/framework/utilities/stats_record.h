#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// The frame rate, batches, triangles and memory in a corner of the screen. It shows only while
/// `AppConfig`'s `IsDebug` is set.
class StatsRecord : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Steps Display();

  Ref<Label> _statsText;
  Ref<Node> _main;
};

}  // namespace roost
