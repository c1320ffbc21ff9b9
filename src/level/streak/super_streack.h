#pragma once

#include <memory>

#include "framework/game_types.h"

namespace roost {

class BirdController;

/// A perk of the super streak, or a streak booster: the skills that it brings to a level.
struct SuperStreack {
  /// Null for a value that names no perk.
  static std::shared_ptr<const SuperStreack> Of(BOOSTERSTREAK kind);

  /// The special branches that it asks for. The board has no such branch, so it adds none.
  int Amount = 0;
  bool movesAnywhere = false;

  /// Lets `bird` land on any colour, if the perk has that skill.
  void OnMoveSpecial(BirdController& bird) const;
};

}  // namespace roost
