#include "platform/core/random.h"

#include <random>

// The standard distributions differ between libraries, and a seed must replay the same everywhere.
namespace roost::Random {
namespace {

constexpr int kFloatBits = 24;

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Generator().seed(seed); }

int Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t count = std::int64_t{maxExclusive} - min;
  return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % count));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

float Value() { return static_cast<float>(Generator()() >> (64 - kFloatBits)) / (1 << kFloatBits); }

}  // namespace roost::Random
