#pragma once

#include "platform/scene/component.h"

namespace roost {

class Group;

/// Makes way for the balance bars that a popup raises above itself: they sit where the level's top
/// buttons are, so those fade out beneath them, and come back once the bars or the popup are gone.
class TopBarClearance : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFrame() override;

  float _fadeTime = 0.2F;
  bool _barsRaised = false;
  bool _cleared = false;
  Ref<Group> _group;
};

}  // namespace roost
