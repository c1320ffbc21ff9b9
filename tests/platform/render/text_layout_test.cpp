#include "platform/render/text/text_layout.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

TextLayout LayOut(std::string_view text, Vec2 box = {}) {
  const TextStyle style;
  return TextLayout::Fit(ParseMarkup(text, style.fontSize), style, box);
}

TEST(Markup, TagsGoAndWhatIsBrokenStays) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>a</b><br><color=#ff0000>b</color><size=150%>c</size><sprite=0>", "a\nbc"},
      {"1 < 2 <b>> <", "1 < 2 > <"},
      {"</color></size><color=nope><sprite=x><>", "<color=nope><sprite=x><>"},
      {"a\xFF", "a\uFFFD"}};
  for (const auto& [text, plain] : cases) {
    std::string seen;
    for (const TextRun& run : ParseMarkup(text, 48)) seen += run.text;
    EXPECT_EQ(seen, plain);
  }
}

TEST(TextLayout, WrapsThenShrinksThenAdmitsDefeat) {
  const Vec2 natural = LayOut("Well done").size;
  const TextLayout wrapped = LayOut("Well done", {natural.x * 0.8F, natural.y * 2});
  EXPECT_EQ(wrapped.fontSize, 48);
  EXPECT_FLOAT_EQ(wrapped.size.y, natural.y * 2);

  const TextLayout shrunk = LayOut("Well done", {natural.x * 0.8F, natural.y});
  EXPECT_LT(shrunk.fontSize, 48);
  EXPECT_FALSE(shrunk.clipped);
  EXPECT_TRUE(LayOut("Well done", {natural.x * 0.1F, natural.y}).clipped);
}

TEST(TextLayout, TheFontsCoverTheGamesScripts) {
  const TextLayout layout = LayOut("Größe Tuyệt vời 素晴らしい 잘했어요 <sprite=3>");
  EXPECT_FALSE(layout.missingGlyph);
  ASSERT_EQ(layout.sprites.size(), 1U);
  EXPECT_NEAR(layout.sprites[0].rect.max.x, layout.size.x, 1);
  EXPECT_TRUE(LayOut("\u0E01").missingGlyph);
}

}  // namespace
}  // namespace roost
