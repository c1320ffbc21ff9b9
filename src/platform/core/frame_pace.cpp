#include "platform/core/frame_pace.h"

#include <optional>
#include <utility>

#include "platform/core/clock.h"

namespace roost::FramePace {
namespace {

constexpr double kAmbientInterval = 1.0 / 30;
/// A window's frames come a little early or late, and a frame two sixtieths after the last one
/// drawn must still be drawn.
constexpr double kEarliness = 1.0 / 120;

bool hurried = false;
bool busy = false;
std::optional<double> lastDrawn;

}  // namespace

void Hurry() { hurried = true; }

bool TakeTurn() {
  const double now = Time::RealNow();
  // The real clock runs backwards only when it is set again.
  const bool due =
      !lastDrawn || now < *lastDrawn || now - *lastDrawn >= kAmbientInterval - kEarliness;
  busy = std::exchange(hurried, false);
  const bool draws = busy || due;
  if (draws) lastDrawn = now;
  return draws;
}

bool Busy() { return busy; }

}  // namespace roost::FramePace
