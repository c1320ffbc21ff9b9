#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"

namespace roost {

/// Premultiplied ARGB pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  /// What the pixels cover, in the units of the artwork that they show.
  Rect area;
};

/// Something that can be turned into pixels at any size: a picture, a glyph, a disc. It lasts as
/// long as the program, so draw lists and caches refer to it by address.
class Artwork {
 public:
  explicit Artwork(Rect bounds) : _bounds(bounds) {}
  virtual ~Artwork() = default;

  /// In the artwork's own units, y up.
  const Rect& Bounds() const { return _bounds; }

  /// Draws it at `density` pixels a unit. Runs on a worker thread, and may throw.
  virtual Bitmap Rasterise(float density) const = 0;

 private:
  Rect _bounds;
};

}  // namespace roost
