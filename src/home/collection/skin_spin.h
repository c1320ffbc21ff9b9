#pragma once

#include <string>

/// The rules of the skin spin's draw, which need no screen.
namespace roost::SkinSpin {

/// What the draw looks at.
struct Counts {
  /// Spins completed.
  int spins = 0;
  /// Free rolls that a gift has left.
  int freeRolls = 0;
  /// Spins counted towards the sure draws.
  int counted = 0;
  int highestLevel = 1;
};

/// How many of the first birds of the table the spin may land on.
int BirdPool(const Counts& counts);

/// The rig's name of the skin that a roll shows; `random` gives a number in [min, maxExclusive).
std::string DrawSkin(const Counts& counts, int (*random)(int min, int maxExclusive));

/// The skin's index among a bird's skins: "Skin1" is 1; an unknown name is 0.
int SkinIndexOf(const std::string& skinName);

}  // namespace roost::SkinSpin
