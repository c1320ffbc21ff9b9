#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/render/text/markup.h"

namespace roost {

class Artwork;

enum class TextAlign { Left, Center, Right };

/// All that decides where a text's glyphs go and what shapes they have.
struct TextStyle {
  /// Tried before the game's own fonts.
  std::string family;
  /// Whose rules break the lines and choose the glyphs, as "ja"; empty for English.
  std::string language;
  float fontSize = 48;
  /// 0 means half of `fontSize`.
  float minFontSize = 0;
  int weight = 800;
  float outline = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  /// Without wrapping, a line too long even at `minFontSize` is cut to the box and ends in "…".
  bool ellipsize = false;

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and fitted to a box. The origin is the upper left corner of the text.
struct TextLayout {
  struct PlacedGlyph {
    const Artwork* fill;
    /// The same as `fill` in a text without an outline.
    const Artwork* outline;
    Affine placement;
    std::optional<Color> color;
  };
  struct PlacedSprite {
    int index;
    Rect rect;
  };

  /// Shrinks the text until it fits `box`. A side of 0 sets no limit.
  static TextLayout Fit(std::span<const TextRun> runs, const TextStyle& style, Vec2 box);

  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedSprite> sprites;
  Vec2 size;
  float fontSize = 0;
  /// Even at its smallest, the text overflows the box or has a word cut in two.
  bool clipped = false;
  /// The game's own fonts lack one of the characters.
  bool missingGlyph = false;
};

}  // namespace roost
