#pragma once

#include <cstdint>
#include <vector>

/// The device's vibrator. A desktop has none, so locally each request is only recorded.
namespace roost::Vibration {

void Vibrate(std::int64_t milliseconds);

/// `pattern` holds pauses and pulses in turn, in milliseconds. It starts over from the index
/// `repeat` until cancelled, or plays once when that is -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

void Cancel();

}  // namespace roost::Vibration
