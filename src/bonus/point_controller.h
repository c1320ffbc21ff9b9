#pragma once

#include "platform/scene/component.h"

namespace roost {

/// A perch of the triple game, where one bird at a time waits to be picked.
class PointController : public Component {
 public:
  bool IsActive() const { return _isActive; }
  /// Takes the perch for a new bird, which the game spawns for it at once.
  void SetIsActive(bool value);
  /// Frees the perch, or takes it for a bird that already exists, without spawning one.
  void SetIsActiveQuietly(bool value) { _isActive = value; }

  void InitPos() { SetIsActive(true); }
  void SetLayer(int value) { Layer = value; }

  /// The drawing order of a bird that waits here.
  int Layer = 0;

 private:
  bool _isActive = false;
};

}  // namespace roost
