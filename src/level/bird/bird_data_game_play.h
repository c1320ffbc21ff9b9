#pragma once

#include <string>
#include <vector>

#include "framework/game_types.h"
#include "platform/core/color.h"

namespace roost {

/// Who a bird on the board is.
struct BirdDataGamePlay {
  /// Its row in the bird table.
  int Id = 0;
  std::string Name;
  /// `BirdType::None` while it is in its egg.
  BirdType Type = BirdType::None;
  /// The colours of the feathers that it sheds.
  std::vector<roost::Color> Color;
  /// The name of its rig.
  std::string Skeleton;
};

}  // namespace roost
