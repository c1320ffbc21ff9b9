#pragma once

#include <cstddef>
#include <string>

namespace roost {

/// Dresses a bird in its seasonal skin, which the skin table holds as the sixth of its skins. The
/// record is saved at once, and the skin cards and the profile are told.
namespace SeasonalSkin {

inline constexpr std::size_t kIndex = 5;

/// Buys the seasonal skin `skinName` of `bird` and makes it the one it wears. False, and nothing
/// changes, when the bird owns it already (a pack bought again brings only its coins and boosters)
/// or has no such skin.
bool Dress(int bird, const std::string& skinName);

/// Whether `bird` owns its seasonal skin.
bool IsOwned(int bird);

}  // namespace SeasonalSkin
}  // namespace roost
