#pragma once

#include "framework/singleton.h"

namespace roost {

class BirdController;

/// Applies the streak's perks to the birds of a level.
class SuperStreackController : public SingletonComponent<SuperStreackController> {
 public:
  /// Those of the picked streak boosters.
  void OnMoveSpecialBooster(BirdController& bird) const;
  /// That of the streak's present step.
  void OnSuperStreackBirdSuperMove(BirdController& bird) const;
};

}  // namespace roost
