#pragma once

namespace roost {

/// The motion of a scroll view along one axis: following a finger, coasting, and springing back
/// from beyond an end. Positions are the content's, in canvas units.
struct ScrollAxis {
  /// Where the content may rest.
  float min = 0;
  float max = 0;
  float viewLength = 0;
  bool elastic = true;
  /// In units a second.
  float velocity = 0;

  /// Where the content shows when the finger wants it at `wanted`: it resists beyond an end.
  float Dragged(float wanted) const;

  /// Where the content is `seconds` after being left alone at `position`.
  float Coast(float position, float seconds);
};

}  // namespace roost
