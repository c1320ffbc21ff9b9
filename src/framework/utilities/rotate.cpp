/*
 * Scales the node's width by the cosine of a steadily growing angle, which completes a turn in 3.6
 * seconds.
 */
#include "framework/utilities/rotate.h"

#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kDegreesPerSecond = 100;

}  // namespace

ROOST_COMPONENT(Rotate);

void Rotate::OnFrame() {
  FramePace::Hurry();
  _angle = std::fmod(_angle + Time::Delta() * kDegreesPerSecond, 360.F);
  // The width reaches zero at 90 degrees and is mirrored at 180.
  GetNode().scale.x = _fullWidth * std::cos(_angle * kRadiansPerDegree);
}

}  // namespace roost
