/*
 * Maps the fraction of time passed to the fraction of the way covered. Only the `In` curve of each
 * family is written out; `Evaluate` finds it by its place in the enum and mirrors it for the other
 * two. `Linear`, `Spring` and `InOutBack` do not follow that scheme and are handled before the
 * table is used.
 */
#include "platform/animation/ease.h"

#include <array>
#include <cmath>

#include "platform/core/geometry.h"

namespace roost {
namespace {

constexpr float kOvershoot = 1.70158F;
constexpr float kInOutOvershoot = kOvershoot * 1.525F;
constexpr float kElasticPeriod = 0.3F;

// Dips below 0 before it rises: with `kOvershoot`, t = 0.5 gives about -0.088.
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float Bounce(float t) {
  constexpr float kSteepness = 7.5625F;
  constexpr float kSpan = 2.75F;
  // The arcs are laid out from the end of the motion backwards. `kSteepness` is `kSpan` squared,
  // which makes them meet at 0: at left = 2 / kSpan the second gives 1 - (0.25 + 0.75).
  const float left = 1 - t;
  const auto arc = [left](float middle, float floor) {
    const float away = left - middle / kSpan;
    return 1 - (kSteepness * away * away + floor);
  };
  if (left < 1 / kSpan) return arc(0, 0);
  if (left < 2 / kSpan) return arc(1.5F, 0.75F);
  if (left < 2.5F / kSpan) return arc(2.25F, 0.9375F);
  return arc(2.625F, 0.984375F);
}

float Elastic(float t) {
  // The shift by a quarter period puts the sine at -1 when t is 1, so the curve ends on 1.
  const float phase = (t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod;
  return -std::exp2(10 * (t - 1)) * std::sin(phase);
}

float Spring(float t) {
  const float wobble = std::sin(t * kPi * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F);
  return (wobble + t) * (1 + 1.2F * (1 - t));
}

using Curve = float (*)(float);

/// The `In` curve of each family, in the order of `Ease`. The other two are its mirror images.
constexpr std::array<Curve, 10> kFamilies = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Bounce,
    [](float t) { return Back(t, kOvershoot); },
    Elastic,
};

// Both halves come to 0.5 in the middle, because every `in` curve reaches 1 at 1.
float InOut(Curve in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are set here because a curve may miss them: `InExpo` would start at 1/1024. It also
  // keeps the root in `InCirc` from going negative.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Spring) return Spring(t);
  if (ease == Ease::InOutBack) return InOut([](float u) { return Back(u, kInOutOvershoot); }, t);
  if (ease < Ease::InQuad || ease > Ease::InOutElastic) return t;

  // `OutCubic` has index 4: 4 / 3 picks family 1, the cubic, and the remainder 1 picks the `Out`
  // mirror. This holds only while enum and table keep the same order, three values to a family.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const Curve in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  return index % 3 == 1 ? 1 - in(1 - t) : InOut(in, t);
}

}  // namespace roost
