#pragma once

#include "levels/dice.h"

namespace roost {

/// The size of a wave.
struct WaveShape {
  /// The branches that start full, which is also the number to complete.
  int sets = 0;
  int slots = 0;
  int empties = 2;
  /// How many colours fill two branches.
  int doubled = 0;
};

/// What a row should be like, before any bird is dealt.
struct Plan {
  std::vector<WaveShape> waves;
  int maxBirdId = 0;
  /// The ids from this one up have just been unlocked, and must appear.
  int firstNewBirdId = 0;
  /// How often the simple player should win.
  double winRate = 1;
};

/// Level 1's plan leaves out the tutorial's fixed first wave.
Plan PlanLevel(int level, Dice& dice);
Plan PlanChallenge(Dice& dice);

}  // namespace roost
