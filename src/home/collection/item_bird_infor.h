#pragma once

#include <string>

namespace roost {

/// What a bird card is made from.
struct ItemBirdInfor {
  int id = 0;
  int levelUnlock = 0;
  /// The bird's rig.
  std::string birdSkin;
};

}  // namespace roost
