/*
 * Samples a chain of cubic curves, in which each segment's last control point is also the first of
 * the next.
 */
#include "framework/utilities/bezier_path.h"

namespace roost::BezierPath {

Vec2 BezierPathCalculation(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<Vec2> CreateCurve(std::span<const Vec2> controlPoints, int pointCount) {
  if (controlPoints.size() < 4) return {};
  // Ten control points hold three segments, so a `pointCount` of 20 gives 6 steps each and 19
  // points in all.
  const int steps = pointCount / static_cast<int>(controlPoints.size() / 3);
  std::vector<Vec2> curve{controlPoints[0]};
  for (auto rest = controlPoints; rest.size() >= 4; rest = rest.subspan(3)) {
    // Step 0 is left out because that point is already in the curve, as the first control point or
    // the end of the previous segment.
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(BezierPathCalculation(rest[0], rest[1], rest[2], rest[3], t));
    }
  }
  return curve;
}

}  // namespace roost::BezierPath
