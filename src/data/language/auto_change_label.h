#pragma once

#include <string>

#include "platform/scene/component.h"

namespace roost {

class Label;

/// Gives the label on its node the current language's font, and perhaps the text of `idText`. It
/// acts once, when the label starts, and does not follow a later change of language.
class AutoChangeLabel : public Component {
 public:
  void ChangeText();
  /// A plain label has its own font in the default language. Any label keeps what it has when the
  /// language names no font for its kind.
  void ChangeFont();

 protected:
  enum class Kind { Plain, Rich };
  enum class Changes { Font, TextAndFont };

  AutoChangeLabel(Kind kind, Changes changes) : _kind(kind), _changes(changes) {}

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  bool StartsWhenCreated() const { return _kind == Kind::Rich && _changes == Changes::TextAndFont; }
  void Start();

  Kind _kind;
  Changes _changes;
  std::string _idText;
  Ref<Label> _label;
  std::string _ownFont;
};

struct AutoChangeText : AutoChangeLabel {
  AutoChangeText() : AutoChangeLabel(Kind::Plain, Changes::TextAndFont) {}
};

struct AutoChangeTextTM : AutoChangeLabel {
  AutoChangeTextTM() : AutoChangeLabel(Kind::Rich, Changes::TextAndFont) {}
};

struct AutoChangeFont : AutoChangeLabel {
  AutoChangeFont() : AutoChangeLabel(Kind::Plain, Changes::Font) {}
};

struct AutoChangeFontTM : AutoChangeLabel {
  AutoChangeFontTM() : AutoChangeLabel(Kind::Rich, Changes::Font) {}
};

}  // namespace roost
