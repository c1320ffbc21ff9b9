/*
 * Shapes a text with Pango at the size kEm, breaks it into lines, and places its glyphs and
 * sprites. The constructor joins the runs into one string, and byte offsets into it lead from
 * Pango's items back to the runs through RunAt. Break and Cut convert the width to kEm, have Pango
 * lay the text out, and keep each line's width and scale; Place walks the same lines again, so one
 * of them must come first. The runs and the style are only referred to, and must outlive the
 * paragraph. Pango's y points down, and the result's up.
 */
#include "platform/render/text/paragraph.h"

#include <pango/pangocairo.h>

#include <string_view>

#include "platform/core/parse.h"
#include "platform/render/text/glyph.h"

namespace roost {
namespace {

constexpr std::string_view kLatinFamily = "M PLUS 1";
constexpr std::string_view kKoreanFamily = "NanumSquareRound";
constexpr std::string_view kSpritePlaceholder = "\uFFFC";
constexpr int kBoldWeight = 900;

// In font sizes. The fonts' own line heights differ, and would leave capitals off centre.
constexpr float kLineHeight = 1.22F;
constexpr float kCapitalHeight = 0.73F;
constexpr float kSpriteSize = 1.2F;

PangoContext* Context() {
  static PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting and rounding would fit shapes and advances to the pixel grid at kEm, which is wrong
    // for the other sizes they are scaled to.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

int ToPango(float units) { return static_cast<int>(units * PANGO_SCALE); }
float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }

bool IsOwnFont(PangoFont* font) {
  PangoFontDescription* description = pango_font_describe(font);
  const std::string_view family = pango_font_description_get_family(description);
  const bool own = family.starts_with(kLatinFamily) || family.starts_with(kKoreanFamily);
  pango_font_description_free(description);
  return own;
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
  attribute->start_index = start;
  attribute->end_index = end;
  // The list takes over the attribute. Inserting keeps touching ranges apart, where
  // pango_attr_list_change would merge equal neighbours and lose the break between two phrases.
  pango_attr_list_insert(list, attribute);
}

void KeepWhole(PangoAttrList* list, std::size_t start, std::size_t end) {
  if (end > start) Apply(list, pango_attr_allow_breaks_new(false), start, end);
}

/// Pango would break Korean between any two syllables; readers expect it at the spaces.
void KeepKoreanWordsWhole(PangoAttrList* list, std::string_view text) {
  for (const std::string_view word : Words(text)) {
    // The first character decides for the whole word: one that begins with Hangul is kept together
    // with any Latin or digits in it, and another is left to Pango.
    if (g_unichar_get_script(g_utf8_get_char(word.data())) != G_UNICODE_SCRIPT_HANGUL) continue;
    const std::size_t start = word.data() - text.data();
    KeepWhole(list, start, start + word.size());
  }
}

bool IsOpening(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_OPEN_PUNCTUATION || type == G_UNICODE_INITIAL_PUNCTUATION;
}

bool EndsPhrase(gunichar c) {
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_CLOSE_PUNCTUATION || type == G_UNICODE_FINAL_PUNCTUATION ||
         type == G_UNICODE_OTHER_PUNCTUATION;
}

/// Whether `c` is a particle, after which kanji begins a new phrase. Hiragana before kanji is
/// often part of the word: "お得", "もう一度", "受け取る", "とまり木".
bool IsParticle(gunichar c) {
  static constexpr std::u32string_view kParticles = U"はがをにでとのもへやかねよな";
  return kParticles.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

/// Whether a Japanese line may break between `before` and `after`. Pango would break between any
/// two characters, cutting "保存" or "もどそう" in two. A phrase is a word with the particles and
/// endings that follow it in kana, so a new one begins where katakana or a number follows
/// hiragana, where kanji follows a particle, and after punctuation.
bool StartsJapanesePhrase(gunichar before, gunichar after) {
  // True only leaves the place open, as Pango's own rules still decide there.
  if (g_unichar_isspace(before) || g_unichar_isspace(after)) return true;
  if (IsOpening(after)) return true;
  // A full stop before a closing bracket stays with it, and the phrase ends after the bracket.
  if (EndsPhrase(before) && !EndsPhrase(after)) return true;
  if (g_unichar_get_script(before) != G_UNICODE_SCRIPT_HIRAGANA) return false;
  const GUnicodeScript next = g_unichar_get_script(after);
  if (next == G_UNICODE_SCRIPT_HAN) return IsParticle(before);
  return next == G_UNICODE_SCRIPT_KATAKANA || next == G_UNICODE_SCRIPT_LATIN ||
         g_unichar_isdigit(after);
}

// In "お得なセール" the only cut is before the katakana, at byte 9, which gives the ranges 0 to 9 and 9
// to 18.
void KeepJapanesePhrasesWhole(PangoAttrList* list, std::string_view text) {
  std::size_t start = 0;
  gunichar before = 0;
  for (const char* it = text.data(); it < text.data() + text.size(); it = g_utf8_next_char(it)) {
    const gunichar c = g_utf8_get_char(it);
    const std::size_t at = it - text.data();
    if (before && StartsJapanesePhrase(before, c)) {
      KeepWhole(list, start, at);
      start = at;
    }
    before = c;
  }
  KeepWhole(list, start, text.size());
}

PangoAttrList* KeepingWordsWhole(PangoAttrList* list, std::string_view text,
                                 std::string_view language) {
  // Working on a copy leaves the first list free to break within words.
  PangoAttrList* whole = pango_attr_list_copy(list);
  KeepKoreanWordsWhole(whole, text);
  if (language == "ja") KeepJapanesePhrasesWhole(whole, text);
  return whole;
}

}  // namespace

void Paragraph::PrepareFonts() { Context(); }

Paragraph::Paragraph(std::span<const TextRun> runs, const TextStyle& style)
    : _runs(runs),
      _style(style),
      _layout(pango_layout_new(Context()), g_object_unref),
      _anyBreak(nullptr, pango_attr_list_unref),
      _wordBreak(nullptr, pango_attr_list_unref) {
  std::string families = style.family.empty() ? "" : style.family + ",";
  families.append(kLatinFamily).append(",").append(kKoreanFamily);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
  pango_font_description_set_absolute_size(font, ToPango(kEm));
  pango_layout_set_font_description(_layout.get(), font);
  pango_font_description_free(font);

  std::string text;
  PangoAttrList* list = pango_attr_list_new();
  for (const TextRun& run : runs) {
    const std::size_t start = text.size();
    text += run.sprite ? kSpritePlaceholder : run.text;
    // Runs of "ab", a sprite and "c" end at 2, 5 and 6, as the placeholder takes three bytes.
    _ends.push_back(static_cast<int>(text.size()));
    const auto apply = [&](PangoAttribute* it) { Apply(list, it, start, text.size()); };
    if (run.bold) apply(pango_attr_weight_new(static_cast<PangoWeight>(kBoldWeight)));
    if (run.scale != 1) apply(pango_attr_size_new_absolute(ToPango(kEm * run.scale)));
    if (run.sprite) {
      // Only width is reserved, since the heights of lines come from kLineHeight.
      const PangoRectangle room{0, 0, ToPango(kEm * kSpriteSize * run.scale), 0};
      apply(pango_attr_shape_new(&room, &room));
    }
  }
  if (!style.language.empty()) {
    Apply(list, pango_attr_language_new(pango_language_from_string(style.language.c_str())), 0,
          text.size());
  }
  _anyBreak.reset(list);
  _wordBreak.reset(KeepingWordsWhole(list, text, style.language));
  pango_layout_set_text(_layout.get(), text.data(), static_cast<int>(text.size()));
}

// Finds the first run that ends after `offset`, which passes over empty runs. Leaving the last end
// out of the search gives the last run for an offset at the end of the text. There must be at
// least one run.
const TextRun& Paragraph::RunAt(int offset) const {
  return _runs[std::upper_bound(_ends.begin(), _ends.end() - 1, offset) - _ends.begin()];
}

Vec2 Paragraph::Cut(float fontSize, float width) {
  // The layout stays in this mode, so a later Break would cut lines too.
  pango_layout_set_ellipsize(_layout.get(), PANGO_ELLIPSIZE_END);
  return Break(fontSize, width);
}

Vec2 Paragraph::Break(float fontSize, float width, bool withinWords) {
  pango_layout_set_wrap(_layout.get(), withinWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  pango_layout_set_attributes(_layout.get(), withinWords ? _anyBreak.get() : _wordBreak.get());
  // A width of 300 at font size 32 becomes 600 at kEm, and -1 turns wrapping off. `fontSize` must
  // be above 0.
  pango_layout_set_width(_layout.get(), width > 0 ? ToPango(width * kEm / fontSize) : -1);
  _fontSize = fontSize;
  _lines.clear();
  _size = {};
  for (GSList* it = pango_layout_get_lines_readonly(_layout.get()); it; it = it->next) {
    auto* line = static_cast<PangoLayoutLine*>(it->data);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    // An empty line has no runs of its own, and takes its height from the run at its start.
    float scale = RunAt(line->start_index).scale;
    for (GSList* run = line->runs; run; run = run->next) {
      scale = std::max(scale, RunAt(static_cast<PangoGlyphItem*>(run->data)->item->offset).scale);
    }
    _lines.push_back({FromPango(extent.width) * fontSize / kEm, scale});
    _size = {std::max(_size.x, _lines.back().width), _size.y + kLineHeight * fontSize * scale};
  }
  return _size;
}

TextLayout Paragraph::Place() const {
  TextLayout layout{.size = _size, .fontSize = _fontSize};
  const float unit = _fontSize / kEm;
  const auto place = [&](const PangoItem& item, const PangoGlyphInfo& info, int cluster, Vec2 pen) {
    const TextRun& run = RunAt(item.offset + cluster);
    if (run.sprite) {
      const float size = _fontSize * run.scale;
      // At size 40 the sprite reaches from -9.4 to 38.6, so its centre lies at 14.6, half the
      // height of a capital.
      const Vec2 corner = pen + Vec2{0, (kCapitalHeight - kSpriteSize) / 2 * size};
      layout.sprites.push_back({*run.sprite, {corner, corner + Vec2{size, size} * kSpriteSize}});
      return;
    }
    if (info.glyph == PANGO_GLYPH_EMPTY) return;
    // The loop below still moves the pen, so a glyph that is left out keeps its room.
    if (!item.analysis.font || info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      layout.missingGlyph = true;
      return;
    }
    Glyph* glyph = Glyph::Find(item.analysis.font, info.glyph, run.scale);
    if (!glyph) return;
    const int weight = run.bold ? kBoldWeight : _style.weight;
    const Vec2 offset{FromPango(info.geometry.x_offset), -FromPango(info.geometry.y_offset)};
    // The outline is measured against the style's font size, not the fitted one, so it shrinks
    // with the text: 2 at size 32 is 4 at kEm, and is drawn as 1 once the text is fitted at 16.
    layout.glyphs.push_back(
        {&glyph->Shape(weight, 0), &glyph->Shape(weight, _style.outline * kEm / _style.fontSize),
         Affine::From(pen + offset * unit, 0, Vec2{unit, unit} * run.scale), run.color});
  };

  float top = 0;
  GSList* lines = pango_layout_get_lines_readonly(_layout.get());
  for (const auto [width, scale] : _lines) {
    // The baseline lies 0.975 font sizes below the line's top, which leaves 0.245 above a capital
    // and as much below it. An align of 1 puts half of the spare width before the line, and 2 all
    // of it.
    Vec2 pen{(_size.x - width) * static_cast<int>(_style.align) / 2,
             top - (kLineHeight + kCapitalHeight) / 2 * _fontSize * scale};
    for (GSList* it = static_cast<PangoLayoutLine*>(lines->data)->runs; it; it = it->next) {
      const auto& run = *static_cast<PangoGlyphItem*>(it->data);
      const std::size_t placed = layout.glyphs.size();
      for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        place(*run.item, run.glyphs->glyphs[i], run.glyphs->log_clusters[i], pen);
        pen.x += FromPango(run.glyphs->glyphs[i].geometry.width) * unit;
      }
      // The count is tested first: a run that placed no glyph, as one of spaces does, is not held
      // against the text, and may have no font to ask about. Glyphs from other families are drawn
      // but reported.
      layout.missingGlyph |= layout.glyphs.size() > placed && !IsOwnFont(run.item->analysis.font);
    }
    top -= kLineHeight * _fontSize * scale;
    lines = lines->next;
  }
  return layout;
}

}  // namespace roost
