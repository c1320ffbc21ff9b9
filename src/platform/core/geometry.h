#pragma once

#include <algorithm>
#include <cmath>

namespace roost {

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kRadiansPerDegree = kPi / 180;

/// A point, a size or a scale. On the canvas y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }
  constexpr float SquaredLength() const { return x * x + y * y; }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

/// The value a fraction `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

/// An upright rectangle, by its two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }

  constexpr bool operator==(const Rect&) const = default;
};

/// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr bool operator==(const Affine&) const = default;

  /// Scales, then turns counter-clockwise, then moves to `position`.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The transform that applies `inner` first and then this one.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  /// A transform that flattens the plane has no inverse: the result then maps all to the origin.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
  }

  /// The smallest upright rectangle around the transformed `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2;
    const Vec2 center = Apply(rect.Center());
    const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                     std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
    return {center - reach, center + reach};
  }
};

}  // namespace roost
