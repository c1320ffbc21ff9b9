/*
 * Keeps one line of text in step with its label and placeholder, and feeds it from the shared
 * typing and key events. Both events arrive whether or not this input is in use, so `_editing`
 * decides if they count. Typing and backspace pass through `Edit`, which compares the text before
 * and after cleaning; `SetText` called directly raises nothing.
 */
#include "platform/ui/text_input.h"

#include "platform/core/clock.h"
#include "platform/core/utf8.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 4;

}  // namespace

ROOST_COMPONENT(TextInput);

void TextInput::Bind(Binder& bind) {
  bind.Field("label", _label);
  bind.Optional("placeholder", _placeholder);
  bind.Field("text", _text);
  bind.Field("characterLimit", characterLimit);
}

void TextInput::OnCreate() {
  Input::OnTyped().Subscribe(this, &TextInput::Insert);
  Input::OnKey().Subscribe(this, &TextInput::PressKey);
  SetText(_text);
}

void TextInput::SetText(std::string_view text) {
  _text = Utf8::Sanitise(text);
  // Drops line breaks, tabs and other control bytes. The byte must be unsigned: the bytes of
  // multi-byte characters are 0x80 and up, and as negative chars they would be erased too.
  std::erase_if(_text, [](unsigned char byte) { return byte < ' '; });
  if (characterLimit > 0) _text = Utf8::Prefix(_text, characterLimit);
  _label->SetLiteral(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void TextInput::EndEditing() {
  if (!_editing) return;
  _editing = false;
  // The flag is already down, so a handler that ends the editing again does nothing.
  onEndEdit(_text);
}

void TextInput::Edit(std::string_view text) {
  const std::string before = _text;
  SetText(text);
  if (_text != before) onValueChanged(_text);
}

void TextInput::Insert(const std::string& typed) {
  if (_editing) Edit(_text + typed);
}

void TextInput::PressKey(Key key) {
  if (key != Key::Backspace) {
    EndEditing();
  } else if (_editing && !_text.empty()) {
    Edit(Utf8::Prefix(_text, Utf8::Length(_text) - 1));
  }
}

void TextInput::OnFrame() {
  if (Input::WentDown() && !GetNode().WorldRect().Contains(Input::Position())) EndEditing();
}

void TextInput::Draw(DrawList& list, const DrawState& state, Rect) {
  // Drawn in the first half of each second: at 12.3 it shows, at 12.7 it does not.
  if (!_editing || std::fmod(Time::RealNow(), kBlinkPeriod) > kBlinkPeriod / 2) return;
  const Rect text = _label->TextRect();
  const Vec2 middle{text.max.x + kCaretWidth, text.Center().y};
  DrawState caret = state;
  caret.transform = _label->GetNode().WorldTransform();
  list.AddRect(caret, Rect{middle, middle}.Grown(Vec2{kCaretWidth, _label->style.fontSize} / 2),
               _label->color);
}

}  // namespace roost
