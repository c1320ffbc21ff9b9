#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Hides a pointing hand after a while, once the player is past the first levels.
class HandController : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnActivate() override;

  float _lifeTime = 5;
};

}  // namespace roost
