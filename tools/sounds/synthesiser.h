#pragma once

#include "sounds/recording.h"
#include "sounds/score.h"

namespace roost {

/// Plays a score, adds its reverb and brings it to its peak level. What rings on past the end of a
/// loop is laid over its start. The same score always gives the same recording.
Recording Synthesise(const Score& score);

}  // namespace roost
