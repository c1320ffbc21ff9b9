/*
 * Turns a label's text, or the translation of its key, into a fitted layout and draws that layout
 * as shadow, outline, fill and inline pictures. The setters only store values; Text() translates
 * and LayoutFor() shapes on demand, each when what it last worked from has changed. Translator,
 * font and language are shared by the labels, and one counter tells the caches of a change to
 * them. Drawing and measuring have a cache each, so that asking for a preferred size does not
 * throw away the layout on show.
 */
#include "platform/ui/label.h"

#include "platform/core/format.h"
#include "platform/core/utf8.h"
#include "platform/layout/binder.h"
#include "platform/render/artwork.h"
#include "platform/render/text/sprite_set.h"
#include "platform/ui/image_geometry.h"

namespace roost {
namespace {

constexpr Color kFaintShadow{0, 0, 0, 0.3F};

Label::Translator translate;
std::string fontFamily;
std::string textLanguage;
/// Counts the changes of translator and font, so that a label can tell when it is out of date.
int language = 0;

}  // namespace

ROOST_COMPONENT(Label);

void Label::SetTranslator(Translator translator) {
  translate = std::move(translator);
  ++language;
}

std::string Label::Translate(std::string_view key) {
  return translate ? translate(key) : std::string(key);
}

void Label::SetFont(std::string family) {
  fontFamily = std::move(family);
  ++language;
}

void Label::SetLanguage(std::string tag) {
  textLanguage = std::move(tag);
  ++language;
}

void Label::Bind(Binder& bind) {
  bind.Field("text", _text);
  bind.Field("key", _key);
  bind.Field("format", _format);
  bind.Field("literal", _alwaysLiteral);
  bind.Field("fontSize", style.fontSize);
  bind.Field("minFontSize", style.minFontSize);
  bind.Field("weight", style.weight);
  bind.Field("align", style.align);
  bind.Field("valign", valign);
  bind.Field("wrap", style.wrap);
  bind.Field("ellipsize", style.ellipsize);
  bind.Field("outline", style.outline);
  bind.Field("outlineColor", outlineColor);
  bind.Field("shadow", shadow);
  bind.Field("shadowColor", shadowColor);
  bind.Field("sprites", sprites);
}

void Label::SetText(std::string text) {
  _text = std::move(text);
  _key.clear();
  _literal = false;
}

void Label::SetLiteral(std::string text) {
  SetText(std::move(text));
  _literal = true;
}

// SetText() clears the key, so the key is stored after it. The counter starts at 0 and rises, so
// -1 makes the next Text() translate.
void Label::SetKey(std::string key) {
  SetText("");
  _key = std::move(key);
  _translatedFor = -1;
}

// Text without a key is returned as stored, and the format is not applied to it. With a key, the
// format wraps the translation: "{0}:" turns "Score" into "Score:".
const std::string& Label::Text() const {
  if (!_key.empty() && _translatedFor != language) {
    _translatedFor = language;
    _text = translate ? translate(_key) : _key;
    if (!_format.empty()) _text = Format(_format, _text);
  }
  return _text;
}

std::vector<TextRun> Label::Runs() const {
  // Literal text becomes one run and bypasses the markup parser, which is what keeps its tags
  // visible.
  if (IsLiteral() && !Text().empty()) return {{.text = Utf8::Sanitise(Text())}};
  return ParseMarkup(Text(), style.fontSize);
}

std::string Label::PlainText() const {
  std::string plain;
  for (const TextRun& run : Runs()) plain += run.text;
  return plain;
}

// The result lives in `cache` and holds until a later call replaces it. Rounding up after taking
// off 0.01 lets widths of 99.996 and 100.004 both count as 100 and share a layout.
const TextLayout& Label::LayoutFor(Vec2 box, std::optional<Fitted>& cache) const {
  // A moving node's size wavers in its last digits.
  box = {std::ceil(box.x - 0.01F), std::ceil(box.y - 0.01F)};
  // The counter stands for the shared font and language, which are not compared themselves. The
  // label's own colours are missing here because they are applied in drawing, so a change of
  // colour shapes nothing.
  if (!cache || cache->text != Text() || cache->literal != IsLiteral() || cache->style != style ||
      cache->box != box || cache->language != language) {
    TextStyle used = style;
    if (used.family.empty()) used.family = fontFamily;
    used.language = textLanguage;
    cache = {Text(), IsLiteral(), style, box, language, TextLayout::Fit(Runs(), used, box)};
  }
  return cache->layout;
}

// The enum values count halves of the spare room, so their order matters: Top is 0, Middle 1 and
// Bottom 2. With 40 units to spare, Middle starts the text 20 below the top. Text larger than the
// rect has negative room, and Middle lets it stick out equally at both ends.
Vec2 Label::UpperLeft(const TextLayout& layout, const Rect& rect) const {
  const Vec2 spare = rect.Size() - layout.size;
  return {rect.min.x + spare.x * static_cast<int>(style.align) / 2,
          rect.max.y - spare.y * static_cast<int>(valign) / 2};
}

Vec2 Label::PreferredSize(float width) const {
  return LayoutFor({style.wrap ? width : 0, 0}, _measured).size;
}

Rect Label::TextRect() const {
  const Rect rect = GetNode().LocalRect();
  const TextLayout& layout = LayoutFor(rect.Size(), _shown);
  const Vec2 corner = UpperLeft(layout, rect);
  return {corner - Vec2{0, layout.size.y}, corner + Vec2{layout.size.x, 0}};
}

bool Label::IsClipped() const { return LayoutFor(GetNode().Size(), _shown).clipped; }

bool Label::HasMissingGlyph() const { return LayoutFor(GetNode().Size(), _shown).missingGlyph; }

void Label::Draw(DrawList& list, const DrawState& state, Rect rect) {
  // Shaping is the dearest part of opening a long list, and most of its labels are out of view.
  const Rect area = state.transform.Bounds(rect.Grown({style.fontSize, style.fontSize}));
  // An empty rect is not skipped, since its text has no limit and may still show.
  if (!rect.IsEmpty() && area.Intersection(state.clip).IsEmpty()) return;

  const TextLayout& layout = LayoutFor(rect.Size(), _shown);
  DrawState text = state;
  text.transform.origin = state.transform.Apply(UpperLeft(layout, rect));
  // The colour's alpha goes into the state, where it fades backings and sprites too. The fill
  // below therefore uses the colour at alpha 1, or it would fade twice.
  text.alpha *= color.a;

  // At a text alpha of 0.5 a backing is drawn at 0.25.
  const auto drawBacking = [&](Color tint, float drop) {
    DrawState backing = text;
    backing.transform.origin = text.transform.Apply({0, -drop});
    // Backings overlap each other and the fill, so they must fade sooner to fade evenly.
    backing.alpha *= text.alpha;
    for (const auto& glyph : layout.glyphs) {
      list.AddPiece(backing, glyph.outline, CornersOf(glyph.outline->Bounds()), glyph.placement,
                    {tint});
    }
  };
  const bool outlined = style.outline > 0;
  // The drop shrinks with the text: a shadow of 4 on text fitted from size 40 down to 30 falls 3.
  if (shadow != 0) {
    drawBacking(shadowColor.value_or(outlined ? outlineColor : kFaintShadow),
                shadow * layout.fontSize / style.fontSize);
  }
  if (outlined) drawBacking(outlineColor, 0);
  // The fills come after the backings of the whole text, so no glyph's outline covers its
  // neighbour.
  for (const auto& glyph : layout.glyphs) {
    list.AddPiece(text, glyph.fill, CornersOf(glyph.fill->Bounds()), glyph.placement,
                  {glyph.color.value_or(color.WithAlpha(1))});
  }
  for (const auto& sprite : layout.sprites) {
    const Picture picture = InlineSprite(sprites, sprite.index);
    if (picture) list.AddPicture(text, picture, FitInto(Fit::Contain, picture.Size(), sprite.rect));
  }
}

}  // namespace roost
