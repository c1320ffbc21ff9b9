#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace roost {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text with markup that shrinks to fit its node. A side of 0 sets no limit. Nothing is shaped
/// until the text is drawn or measured.
class Label : public Graphic {
 public:
  using Translator = std::function<std::string(std::string_view key)>;

  /// Says how keys become texts. Set it again when the language changes, and every label follows.
  static void SetTranslator(Translator translator);
  /// The current language's text for `key`, as a label with that key shows it.
  static std::string Translate(std::string_view key);
  /// The font family that all labels try first; empty for the game's own.
  static void SetFont(std::string family);
  /// The language, as "ja", whose rules every label follows in breaking lines and choosing glyphs.
  static void SetLanguage(std::string tag);

  TextStyle style;
  VerticalAlign valign = VerticalAlign::Middle;
  Color outlineColor = kBlack;
  /// How far below the text its shadow falls.
  float shadow = 0;
  /// By default the outline's colour, or a faint black without an outline.
  std::optional<Color> shadowColor;
  /// The set that `<sprite=N>` draws from.
  std::string sprites = "default";

  void SetText(std::string text);
  /// Shows `text` as it stands, tags and all: for whatever a player or a service wrote.
  void SetLiteral(std::string text);
  /// Shows the translation of `key`, in whichever language is current.
  void SetKey(std::string key);
  const std::string& Text() const;
  /// Without markup.
  std::string PlainText() const;

  /// The room that the text wants at full size, wrapped at `width` unless that is 0.
  Vec2 PreferredSize(float width = 0) const;
  /// Where the text lies, in the node's space.
  Rect TextRect() const;
  bool IsClipped() const;
  bool HasMissingGlyph() const;

  void Draw(DrawList& list, const DrawState& state, Rect rect) override;
  bool DrawsOnAnyThread() const override { return false; }

 protected:
  void Bind(Binder& bind) override;

 private:
  /// A layout, with what it was made from.
  struct Fitted {
    std::string text;
    bool literal;
    TextStyle style;
    Vec2 box;
    int language;
    TextLayout layout;
  };

  bool IsLiteral() const { return _alwaysLiteral || _literal; }
  std::vector<TextRun> Runs() const;
  const TextLayout& LayoutFor(Vec2 box, std::optional<Fitted>& cache) const;
  Vec2 UpperLeft(const TextLayout& layout, const Rect& rect) const;

  std::string _key;
  std::string _format;
  bool _alwaysLiteral = false;
  bool _literal = false;
  mutable std::string _text;
  mutable int _translatedFor = -1;
  mutable std::optional<Fitted> _shown;
  mutable std::optional<Fitted> _measured;
};

}  // namespace roost
