#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace roost {

/// Rounds to `decimals` places; a half goes to the even neighbour.
inline double RoundHalfEven(double value, int decimals = 0) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

/// Converts like a cast, but stops at the ends of `To`'s range. Not-a-number gives 0.
template <std::signed_integral To, class From>
constexpr To SaturatingCast(From value) {
  using Limits = std::numeric_limits<To>;
  if constexpr (std::is_floating_point_v<From>) {
    if (__builtin_isnan(value)) return 0;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
  } else {
    if (!std::in_range<To>(value)) return value > 0 ? Limits::max() : Limits::min();
  }
  return static_cast<To>(value);
}

inline int RoundToInt(double value) { return SaturatingCast<int>(RoundHalfEven(value)); }

/// Each stops at the ends of `T`'s range instead of overflowing.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T result{};
  if (!__builtin_add_overflow(a, b, &result)) return result;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  T result{};
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
  T result{};
  if (!__builtin_mul_overflow(a, b, &result)) return result;
  return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace roost
