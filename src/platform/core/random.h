#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// The one source of chance. Unless seeded, it differs from run to run.
namespace roost::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but excluding `maxExclusive`; `min` when the range is empty.
int Range(int min, int maxExclusive);
float Range(float min, float max);

/// From 0 up to but excluding 1.
float Value();

/// One of the elements. Throws when there is none.
template <class Container>
decltype(auto) Pick(Container&& container) {
  if (std::empty(container)) throw std::out_of_range("Random::Pick has nothing to pick from");
  return *std::next(std::begin(container), Range(0, static_cast<int>(std::size(container))));
}

}  // namespace roost::Random
