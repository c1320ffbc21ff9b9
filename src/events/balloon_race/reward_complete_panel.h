#pragma once

#include "platform/scene/component.h"

namespace roost {

/// The balloon race's panel that collects every reached chest at once; the track pays them.
class RewardCompletePanel : public Component {
 private:
  void Bind(Binder& bind) override;
};

}  // namespace roost
