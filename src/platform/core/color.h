#pragma once

#include <cstdint>

namespace roost {

/// A colour with straight alpha, each channel from 0 to 1. White by default, so it tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// The opaque colour 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.F, (rgb >> 8 & 0xFF) / 255.F, (rgb & 0xFF) / 255.F, 1};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float t) const { return {r * t, g * t, b * t, a * t}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace roost
