#pragma once

#include "sounds/recording.h"

namespace roost {

/// Adds, at `level`, the echo of a soft room in which a sound dies away within `seconds`.
void AddReverb(Recording& recording, double level, double seconds);

}  // namespace roost
