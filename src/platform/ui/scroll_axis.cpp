/*
 * Works out where content sits on one axis, resisting a drag beyond an end and afterwards slowing
 * down or springing back. Coast() reads and updates the velocity, so it carries over from step to
 * step.
 */
#include "platform/ui/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace roost {
namespace {

constexpr float kStretch = 0.55F;
constexpr float kSpeedKeptAfterASecond = 0.135F;
constexpr float kSpringRate = 16;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5F;

}  // namespace

float ScrollAxis::Dragged(float wanted) const {
  const float inside = std::clamp(wanted, min, max);
  if (!elastic || viewLength <= 0) return inside;
  const float pull = (wanted - inside) * kStretch;
  // In a view of 550, a finger 1000 beyond the end gives a pull of 550 and shows 275. The
  // overshoot stays below one view length.
  return inside + pull / (1 + std::abs(pull) / viewLength);
}

float ScrollAxis::Coast(float position, float seconds) {
  const float inside = std::clamp(position, min, max);
  if (inside == position) {
    // The power of the elapsed time makes the slowdown independent of the frame rate.
    velocity *= std::pow(kSpeedKeptAfterASecond, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    const float next = position + velocity * seconds;
    return elastic ? next : std::clamp(next, min, max);
  }

  // A critically damped spring, in closed form so that a long frame cannot upset it.
  const float beyond = position - inside;
  const float push = (velocity + kSpringRate * beyond) * seconds;
  const float decay = std::exp(-kSpringRate * seconds);
  const float left = (beyond + push) * decay;
  velocity = (velocity - kSpringRate * push) * decay;
  // A change of sign means the content has crossed the end, so it stops there.
  if (elastic && std::abs(left) >= kRestingDistance && left * beyond > 0) return inside + left;
  velocity = 0;
  return inside;
}

}  // namespace roost
