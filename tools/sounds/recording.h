#pragma once

#include <array>
#include <vector>

namespace roost {

inline constexpr int kSampleRate = 44100;

/// A left and a right sample.
using StereoFrame = std::array<float, 2>;
using Recording = std::vector<StereoFrame>;

}  // namespace roost
