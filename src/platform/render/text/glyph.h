#pragma once

#include <map>
#include <memory>

#include "platform/render/artwork.h"

struct cairo_path;
using PangoFont = struct _PangoFont;

namespace roost {

/// The size at which all text is shaped and all glyphs are kept; other sizes are scaled from it.
inline constexpr float kEm = 64;

/// The outline of one character of one font, with its origin on the baseline. Every label draws
/// from the same glyphs, so a changing number costs no new pixels.
class Glyph {
 public:
  /// Null for a glyph without ink. `font` is at the size `kEm` times `scale`.
  static Glyph* Find(PangoFont* font, unsigned index, float scale);

  Glyph(cairo_path* path, Rect ink, int weight) : _path(path), _ink(ink), _weight(weight) {}

  /// The glyph in white, grown all round by `outline`, and as heavy as `weight` even where its font
  /// has no such face.
  const Artwork& Shape(int weight, float outline);

 private:
  cairo_path* _path;
  Rect _ink;
  int _weight;
  std::map<int, std::unique_ptr<Artwork>> _shapes;
};

}  // namespace roost
