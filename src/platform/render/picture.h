#pragma once

#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace roost {

class Artwork;
class SvgArtwork;

/// The widths of the edges of a picture that keep their size when it stretches.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
};

/// A handle to an SVG file under content/art, or to one layer of it. Cheap to copy and compare, and
/// empty by default. Nothing is rasterised until it is drawn.
class Picture {
 public:
  Picture() = default;

  /// "icons/coin", or a layer: "birds/red#wing". One that is missing or malformed is a fault, and
  /// comes back empty.
  static Picture Load(std::string_view name);
  static bool Exists(std::string_view name);

  /// Empty for an empty picture.
  const std::string& Name() const;
  /// The natural size in canvas units. A layer has the size of its whole picture.
  Vec2 Size() const;

  Borders Slice() const;
  bool IsSliced() const { return Slice() != Borders{}; }

  /// Null for an empty picture.
  const Artwork* GetArtwork() const;

  explicit operator bool() const { return _art != nullptr; }
  bool operator==(const Picture&) const = default;

 private:
  explicit Picture(const SvgArtwork* art) : _art(art) {}

  const SvgArtwork* _art = nullptr;
};

/// Reads a picture's name; no text at all gives the empty picture. False when there is no such file
/// or layer.
bool ParseValue(std::string_view text, Picture& value);

}  // namespace roost
