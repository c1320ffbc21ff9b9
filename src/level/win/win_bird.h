#pragma once

#include "platform/scene/component.h"

namespace roost {

class AnimBase;

/// The bird that celebrates on the win popup: any of those that the player has come far enough for.
class WinBird : public Component {
 public:
  /// How many of the bird table's first rows it is drawn from.
  static int GetBirdProfileID(int highestLevel);

  void SetBird();

 private:
  void Bind(Binder& bind) override;

  Ref<AnimBase> _birdAnim;
};

}  // namespace roost
