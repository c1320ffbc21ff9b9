/*
 * Checks how marked-up text is parsed and then fitted into a box: wrapped at full size if
 * possible, shrunk if not, and clipped as the last resort. Most tests first lay the text out
 * without a box to learn its natural size, then use fractions of that as the box, so they hold
 * whatever the font measures. Rules for single languages are switched on by the language code in
 * the style.
 */
#include "platform/render/text/text_layout.h"

#include <gtest/gtest.h>

namespace roost {
namespace {

// An empty box sets no limit and so yields the natural size. The style keeps its default font
// size, 48, which the tests compare with to tell whether text has shrunk.
TextLayout LayOut(std::string_view text, Vec2 box = {}, std::string language = "") {
  const TextStyle style{.language = std::move(language)};
  return TextLayout::Fit(ParseMarkup(text, style.fontSize), style, box);
}

TEST(Markup, TagsGoAndWhatIsBrokenStays) {
  // A break tag becomes a newline and a sprite adds no text. Closing tags without an opening one
  // vanish, tags with unreadable values stay as typed, and a byte that is not UTF-8 becomes the
  // replacement character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>a</b><br><color=#ff0000>b</color><size=150%>c</size><sprite=0>", "a\nbc"},
      {"1 < 2 <b>> <", "1 < 2 > <"},
      {"</color></size><color=nope><sprite=x><>", "<color=nope><sprite=x><>"},
      {"a\xFF", "a\uFFFD"}};
  for (const auto& [text, plain] : cases) {
    std::string seen;
    // Tags can split the text into several runs, so the runs are joined before comparing.
    for (const TextRun& run : ParseMarkup(text, 48)) seen += run.text;
    EXPECT_EQ(seen, plain);
  }
}

TEST(TextLayout, WrapsThenShrinksThenAdmitsDefeat) {
  const Vec2 natural = LayOut("Well done").size;
  // Too narrow for one line but high enough for two, so it wraps at full size. With the height of
  // one line, below, shrinking is the only way left.
  const TextLayout wrapped = LayOut("Well done", {natural.x * 0.8F, natural.y * 2});
  EXPECT_EQ(wrapped.fontSize, 48);
  EXPECT_FLOAT_EQ(wrapped.size.y, natural.y * 2);

  const TextLayout shrunk = LayOut("Well done", {natural.x * 0.8F, natural.y});
  EXPECT_LT(shrunk.fontSize, 48);
  EXPECT_FALSE(shrunk.clipped);
  EXPECT_TRUE(LayOut("Well done", {natural.x * 0.1F, natural.y}).clipped);
}

TEST(TextLayout, AnOutlineStaysInsideTheBox) {
  const TextStyle style{.outline = 6};
  const auto runs = ParseMarkup("X1000", style.fontSize);
  const Vec2 natural = TextLayout::Fit(runs, style, {}).size;
  // The natural size leaves out the outline, so a box of just that size is too small once the
  // outline is added.
  const TextLayout fitted = TextLayout::Fit(runs, style, {natural.x, natural.y});
  EXPECT_LT(fitted.fontSize, 48);
  // The outline scales with the font and counts on both sides: at size 24 it would add 2 * 6 * 24
  // / 48 = 6 units.
  EXPECT_LE(fitted.size.x + 2 * style.outline * fitted.fontSize / 48, natural.x + 0.5F);
}

TEST(TextLayout, JapaneseShrinksRatherThanCutAPhrase) {
  // Kanji after kana that is no particle belongs to the word: "お得", "受け取る", "もう一度".
  for (const std::string_view phrase :
       {"オンライン保存", "もとにもどそう。", "X2お得", "受け取る", "もう一度"}) {
    const Vec2 natural = LayOut(phrase, {}, "ja").size;
    // Three lines of height leave room to wrap, so a smaller font here shows that the phrase was
    // kept whole. The height must be that of one line at the new size.
    const TextLayout fitted = LayOut(phrase, {natural.x * 0.7F, natural.y * 3}, "ja");
    EXPECT_LT(fitted.fontSize, 48) << phrase;
    EXPECT_FLOAT_EQ(fitted.size.y, natural.y * fitted.fontSize / 48) << phrase;
    EXPECT_FALSE(fitted.clipped) << phrase;
  }
  // A sentence still wraps at full size, between its phrases.
  const std::string_view sentence = "鳥を同じ色の枝に集めよう。";
  const Vec2 natural = LayOut(sentence, {}, "ja").size;
  const TextLayout wrapped = LayOut(sentence, {natural.x * 0.6F, natural.y * 3}, "ja");
  EXPECT_EQ(wrapped.fontSize, 48);
  EXPECT_FLOAT_EQ(wrapped.size.y, natural.y * 2);
}

TEST(TextLayout, VietnameseKeepsTheMarksOfASecondLineInside) {
  const Vec2 line = LayOut("Miễn phí", {}, "vi").size;
  const Vec2 box{line.x * 1.2F, line.y * 2};
  // Without the language the same text fits this box on two lines at full size, so the shrinking
  // below comes from the Vietnamese rule alone.
  EXPECT_EQ(LayOut("Miễn phí Miễn phí", box).fontSize, 48);
  const TextLayout marked = LayOut("Miễn phí Miễn phí", box, "vi");
  EXPECT_LT(marked.fontSize, 48);
  EXPECT_FALSE(marked.clipped);
  // One line keeps its full size.
  EXPECT_EQ(LayOut("Miễn phí", {line.x * 1.2F, line.y}, "vi").fontSize, 48);
}

TEST(TextLayout, AWordTooLongEvenWhenSmallestIsCutToStayInside) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"もとにもどそう。", "ja"}, {"잘했어요잘했어요", "ko"}, {"Unwahrscheinlich", "de"}};
  for (const auto& [word, language] : cases) {
    const Vec2 natural = LayOut(word, {}, std::string(language)).size;
    // Four lines of 0.3 of the width could hold the word if it were broken up. It is clipped
    // instead, and even then may not reach beyond the box.
    const Vec2 box{natural.x * 0.3F, natural.y * 4};
    const TextLayout cut = LayOut(word, box, std::string(language));
    EXPECT_TRUE(cut.clipped) << word;
    EXPECT_LE(cut.size.x, box.x + 1) << word;
  }
}

TEST(TextLayout, TheFontsCoverTheGamesScripts) {
  const TextLayout layout = LayOut("Größe Tuyệt vời 素晴らしい 잘했어요 <sprite=3>");
  EXPECT_FALSE(layout.missingGlyph);
  // Stops the test here if there is no sprite, since the next line reads the first one. The sprite
  // ends the text, so its right edge is that of the layout.
  ASSERT_EQ(layout.sprites.size(), 1U);
  EXPECT_NEAR(layout.sprites[0].rect.max.x, layout.size.x, 1);
  // A Thai letter, which the fonts lack, shows that the flag does get set.
  EXPECT_TRUE(LayOut("\u0E01").missingGlyph);
}

}  // namespace
}  // namespace roost
