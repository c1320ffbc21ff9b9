/*
 * Finds the label on the node, remembers its font, then sets the text, if the kind calls for it,
 * and the font from `GameLanguage`.
 */
#include "data/language/auto_change_label.h"

#include "data/language/game_language.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(AutoChangeText);
ROOST_COMPONENT(AutoChangeTextTM);
ROOST_COMPONENT(AutoChangeFont);
ROOST_COMPONENT(AutoChangeFontTM);

void AutoChangeLabel::Bind(Binder& bind) {
  if (_changes == Changes::TextAndFont) bind.Field("idText", _idText);
}

void AutoChangeLabel::OnCreate() {
  // Rich labels with a text start on creation; the other three kinds wait until first active.
  if (StartsWhenCreated()) Start();
}

void AutoChangeLabel::OnFirstActive() {
  if (!StartsWhenCreated()) Start();
}

void AutoChangeLabel::Start() {
  _label = GetNode().Get<Label>();
  // The label stays null, so later calls to `ChangeText` and `ChangeFont` do nothing.
  if (!_label) return Log::Error("Object: " + GetNode().name + " not include text");
  // Must come before `ChangeFont`, which may overwrite the family that a plain label returns to in
  // the default language.
  _ownFont = _label->style.family;
  ChangeText();
  ChangeFont();
}

void AutoChangeLabel::ChangeText() {
  if (_label && _changes == Changes::TextAndFont) _label->SetText(GameLanguage::Get(_idText));
}

void AutoChangeLabel::ChangeFont() {
  if (!_label) return;
  const std::string font = _kind == Kind::Plain ? GameLanguage::Font() : GameLanguage::TMFont();
  if (_kind == Kind::Plain && GameLanguage::DefaultLanguage()) {
    _label->style.family = _ownFont;
  } else if (!font.empty()) {
    _label->style.family = font;
  }
}

}  // namespace roost
