#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace roost {

/// A very large amount, `v` times 1000 to the power of `m`, written with a suffix: K, M, B, T, then
/// "aa" to "zz". It is stored as given, and equal only to the same two fields; the results of the
/// four operations and of `pow` are normalized.
struct BigNumber {
  double v = 0;
  int m = 0;

  static const BigNumber ZERO;

  constexpr BigNumber(double value = 0, int thousands = 0) : v(value), m(thousands) {}
  explicit BigNumber(std::string_view text) : BigNumber(ParseFromCharacterFormat(text)) {}

  static BigNumber ParseFromDouble(double value) { return value; }
  /// Reads "2.5M" or "750". Anything else is logged and gives zero.
  static BigNumber ParseFromCharacterFormat(std::string_view text);
  static BigNumber Clamp(BigNumber value, BigNumber min, BigNumber max);

  void Init(double value) { *this = value; }
  void CopyData(BigNumber other) { *this = other; }
  /// Brings `v` below 1000, and up to 1 as far as `m` allows.
  void Normalize();

  bool operator==(const BigNumber&) const = default;
  bool operator>(BigNumber other) const;
  bool operator<(BigNumber other) const { return other > *this; }
  bool operator>=(BigNumber other) const { return *this == other || *this > other; }
  bool operator<=(BigNumber other) const { return *this == other || *this < other; }
  BigNumber max(BigNumber other) const { return *this > other ? *this : other; }
  BigNumber min(BigNumber other) const { return *this < other ? *this : other; }
  std::size_t GetHashCode() const { return std::hash<std::string>()(ToString()); }

  BigNumber add(BigNumber other) const;
  BigNumber subtract(BigNumber other) const { return add({-other.v, other.m}); }
  BigNumber multiply(BigNumber other) const;
  BigNumber divide(BigNumber other) const;
  BigNumber multiplyWithFloat(float factor) const { return {v * factor, m}; }
  BigNumber multiplyInt(int factor) const { return {v * factor, m}; }
  /// Throws `std::domain_error` for a negative exponent.
  BigNumber pow(int exponent) const;
  BigNumber sqrt() const;
  /// Drops what lies below one, as far as 15 decimals of `v` reach.
  BigNumber RoundToInt() const;

  BigNumber operator+(BigNumber other) const { return add(other); }
  BigNumber operator-(BigNumber other) const { return subtract(other); }
  BigNumber operator*(BigNumber other) const { return multiply(other); }
  BigNumber operator/(BigNumber other) const { return divide(other); }

  /// Each also stores its result in this number.
  BigNumber addPermanent(BigNumber other) { return *this = add(other); }
  BigNumber subtractPermanent(BigNumber other) { return *this = subtract(other); }
  BigNumber multiplyPermanent(BigNumber other) { return *this = multiply(other); }
  BigNumber dividePermanent(BigNumber other) { return *this = divide(other); }
  BigNumber multiplyWithFloatPernament(float factor) { return *this = multiplyWithFloat(factor); }
  BigNumber multiplyIntPernament(int factor) { return *this = multiplyInt(factor); }
  BigNumber powPernament(int exponent) { return *this = pow(exponent); }
  BigNumber sqrtPermanent() { return *this = sqrt(); }

  /// The whole-number forms truncate, and stop at the ends of their range.
  int ToInt() const;
  std::int64_t ToLong() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  double ToDouble() const;

  /// "1.5K", "12K".
  std::string ToString() const;
  /// In full below ten million, then "12.34B".
  std::string ToString2() const;
  /// "1.5 K".
  std::string ToCharacterFormat() const;
};

inline constexpr BigNumber BigNumber::ZERO;

}  // namespace roost
