#pragma once

#include <memory>

#include "platform/render/text/text_layout.h"

using PangoLayout = struct _PangoLayout;
using PangoAttrList = struct _PangoAttrList;

namespace roost {

/// A text shaped at the size `kEm`, whatever its font size. Shrinking it is the same as giving it
/// longer lines, so a font is only ever loaded at one size.
class Paragraph {
 public:
  Paragraph(std::span<const TextRun> runs, const TextStyle& style);

  /// Starts looking for the fonts, which the font library does on a thread of its own, so that
  /// the first text waits less or not at all. Called early on the thread that lays out texts.
  static void PrepareFonts();

  /// Breaks the text into lines of at most `width` at `fontSize`, or only at its own line breaks
  /// for a width of 0. Returns the size that it then takes.
  Vec2 Break(float fontSize, float width, bool withinWords = false);

  /// Breaks the text only at its own line breaks, and cuts each line that is longer than `width`
  /// at `fontSize` to end in an ellipsis. Returns the size that it then takes.
  Vec2 Cut(float fontSize, float width);

  /// Places the glyphs as they were last broken.
  TextLayout Place() const;

  /// How many lines the last break made.
  int Lines() const { return static_cast<int>(_lines.size()); }

 private:
  struct Line {
    float width;
    float scale;
  };

  const TextRun& RunAt(int offset) const;

  std::span<const TextRun> _runs;
  const TextStyle& _style;
  std::unique_ptr<PangoLayout, void (*)(void*)> _layout;
  /// The text's attributes, letting lines break wherever the language allows, and the same
  /// keeping words whole: the first serves only a text that cannot fit otherwise.
  std::unique_ptr<PangoAttrList, void (*)(PangoAttrList*)> _anyBreak;
  std::unique_ptr<PangoAttrList, void (*)(PangoAttrList*)> _wordBreak;
  /// Where each run ends, in bytes.
  std::vector<int> _ends;
  std::vector<Line> _lines;
  float _fontSize = 0;
  Vec2 _size;
};

}  // namespace roost
