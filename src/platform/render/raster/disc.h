#pragma once

#include "platform/render/artwork.h"

namespace roost {

inline constexpr float kDiscRadius = 16;

/// A white disc around the origin, with a clear margin.
const Artwork& Disc();

}  // namespace roost
