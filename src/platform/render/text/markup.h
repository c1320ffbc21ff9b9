#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace roost {

/// A stretch of text in one style, or one inline sprite.
struct TextRun {
  std::string text;
  std::optional<int> sprite;
  bool bold = false;
  std::optional<Color> color;
  /// Relative to the label's font size.
  float scale = 1;
};

/// Reads `<b>`, `<br>`, `<color=#rrggbb>`, `<size=60>` (or `120%`, `+10`) and `<sprite=N>`.
/// Whatever is not such a tag stays as text, and invalid UTF-8 is replaced.
std::vector<TextRun> ParseMarkup(std::string_view text, float fontSize);

}  // namespace roost
