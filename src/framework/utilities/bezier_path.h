#pragma once

#include <span>
#include <vector>

#include "platform/core/geometry.h"

/// Cubic Bézier curves as polylines.
namespace roost::BezierPath {

Vec2 BezierPathCalculation(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t);

/// The first control point and about `pointCount` more along the segments 0-3, 3-6 and so on.
/// Empty without a whole segment.
std::vector<Vec2> CreateCurve(std::span<const Vec2> controlPoints, int pointCount);

}  // namespace roost::BezierPath
