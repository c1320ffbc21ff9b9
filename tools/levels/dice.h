#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace roost {

/// Chance for one row. The standard distributions differ between libraries, so it uses none.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _engine(seed) {}

  int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
  bool OneIn(int count) { return Below(count) == 0; }
  int Pick(std::initializer_list<int> values) { return values.begin()[Below(values.size())]; }

  void Shuffle(std::vector<int>& values) {
    for (std::size_t left = values.size(); left > 1; --left) {
      std::swap(values[left - 1], values[Below(left)]);
    }
  }

 private:
  std::mt19937_64 _engine;
};

}  // namespace roost
