/*
 * Moves two clocks by one step per frame: real time takes the step in full, while game time takes
 * it capped and scaled, or not at all while held.
 */
#include "platform/core/clock.h"

#include <algorithm>

namespace roost::Time {
namespace {

constexpr double kLongestGameStep = 0.1;

struct State {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  std::int64_t frame = 0;
  float scale = 1;
  int holds = 0;
} state;

}  // namespace

double Now() { return state.now; }
double RealNow() { return state.realNow; }
float Delta() { return state.delta; }
float RealDelta() { return state.realDelta; }
std::int64_t Frame() { return state.frame; }
float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = std::max(scale, 0.F); }
void Hold() { ++state.holds; }
// Stops at 0, so a surplus `Release` cannot cancel a later `Hold`.
void Release() { state.holds = std::max(state.holds - 1, 0); }

void Advance(double seconds) {
  // The cap comes before the scale: a 2 s stall at scale 3 moves game time by 0.3 s.
  const double gameStep = state.holds > 0 ? 0 : std::min(seconds, kLongestGameStep) * state.scale;
  state.now += gameStep;
  state.realNow += seconds;
  state.delta = static_cast<float>(gameStep);
  state.realDelta = static_cast<float>(seconds);
  ++state.frame;
}

void Reset(double gameSeconds, double realSeconds) {
  state = {.now = gameSeconds, .realNow = realSeconds};
}

}  // namespace roost::Time
