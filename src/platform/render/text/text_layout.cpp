#include "platform/render/text/text_layout.h"

#include "platform/render/text/paragraph.h"

namespace roost {
namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kDefaultSmallest = 0.5F;
/// The room above and below the letters, in font sizes, which may stick out of the box.
constexpr float kLeading = 0.25F;
/// Vietnamese stacks its marks into that room, and on a second line above it too, so that a text
/// of several lines must keep clear of the box's edge.
constexpr std::string_view kStackedMarks = "vi";
constexpr float kStackedLeading = -0.25F;
constexpr float kWidthTolerance = 0.5F;

}  // namespace

TextLayout TextLayout::Fit(std::span<const TextRun> runs, const TextStyle& style, Vec2 box) {
  if (runs.empty() || style.fontSize <= 0) return {};
  const float wanted =
      style.minFontSize > 0 ? style.minFontSize : style.fontSize * kDefaultSmallest;
  const float smallest = std::min(wanted, style.fontSize);
  const bool stacksMarks = style.language == kStackedMarks;
  // The outline grows each glyph by its width on either side, and must stay inside too.
  const float outlinePerSize = 2 * style.outline / style.fontSize;

  Paragraph paragraph(runs, style);
  for (float size = style.fontSize;; size = std::max(smallest, size * kShrinkStep)) {
    const float outline = outlinePerSize * size;
    const float lineWidth =
        style.wrap && box.x > 0 ? std::max(box.x - outline, 1.0F) + kWidthTolerance / 2 : 0;
    const Vec2 taken = paragraph.Break(size, lineWidth) + Vec2{outline, 0};
    const bool tooWide = box.x > 0 && taken.x > box.x + kWidthTolerance;
    const float leading = !stacksMarks ? kLeading : paragraph.Lines() > 1 ? kStackedLeading : 0;
    const bool tooTall = box.y > 0 && taken.y > box.y + leading * size;
    if (!tooWide && !tooTall) return paragraph.Place();
    if (size > smallest) continue;

    if (tooWide && style.ellipsize && !style.wrap) {
      paragraph.Cut(size, std::max(box.x - outline, 1.0F));
      if (!tooTall) return paragraph.Place();
    } else if (tooWide) {
      paragraph.Break(size, lineWidth, true);
    }
    TextLayout layout = paragraph.Place();
    layout.clipped = true;
    return layout;
  }
}

}  // namespace roost
