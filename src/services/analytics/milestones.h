#pragma once

/// Which levels and totals get a copy of their event under a name of its own: all the early ones,
/// then every fifth, then every tenth.
namespace roost::Milestones {

struct Sampling {
  int everyFifthFrom;
  int everyTenthFrom;

  constexpr bool Includes(int number) const {
    return number < everyFifthFrom || number % (number < everyTenthFrom ? 5 : 10) == 0;
  }
};

inline constexpr Sampling kLevels{30, 60};
inline constexpr Sampling kAmounts{20, 50};

}  // namespace roost::Milestones
