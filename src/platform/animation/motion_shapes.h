#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"

namespace roost {

/// The height of `jumps` equal hops, each reaching 1, at `progress`.
float JumpHeight(float progress, int jumps);

/// A swing out to 1 and then `swings` - 1 ever smaller ones that end at 0. `elasticity` is how far
/// they reach to the other side, from 0 to 1.
float PunchOffset(float progress, int swings, float elasticity);

/// A rattle of `jolts` jolts within the unit circle that dies down to nothing.
Vec2 ShakeOffset(float progress, int jolts);

/// The first `fraction` of the characters of `text`. Tags take no time and are all kept, so that
/// the markup stays whole.
std::string TypedText(std::string_view text, float fraction);

enum class PathType { Linear, CatmullRom };

/// A way through given points, travelled at an even speed.
class PathShape {
 public:
  /// `points` must not be empty.
  PathShape(const std::vector<Vec2>& points, PathType type);

  /// Beyond either end the way goes straight on.
  Vec2 At(float progress) const;

 private:
  void Add(Vec2 point);

  std::vector<Vec2> _points;
  std::vector<float> _distances;
};

}  // namespace roost
