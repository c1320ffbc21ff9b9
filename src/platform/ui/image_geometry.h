#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace roost {

enum class Fit { Stretch, Contain, Cover };

/// Which way a partly filled image grows: from the left, from the bottom, or clockwise from the
/// top.
enum class Fill { None, Horizontal, Vertical, Radial };

/// Where a picture of `size` goes, centred on `box`.
Rect FitInto(Fit fit, Vec2 size, const Rect& box);

/// The part of `box` that a straight fill shows.
Rect FilledPart(Fill fill, float amount, const Rect& box);

/// A convex slice of a dial, between two fractions of a turn that are at most a quarter apart. It
/// reaches past the edges of `box`.
std::array<Vec2, 4> Wedge(const Rect& box, float from, float to);

}  // namespace roost
