#pragma once

#include <string>

#include "platform/scene/surface.h"
#include "platform/ui/input.h"

namespace roost {

class Label;

/// One line that the player types into. A tap on it begins the editing; the return key, escape or a
/// tap elsewhere ends it.
class TextInput : public Surface, public PointerHandler {
 public:
  /// In characters; 0 sets no limit.
  int characterLimit = 0;
  /// Raised for what the player types, and not for `SetText`.
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  void BeginEditing() { _editing = true; }
  void EndEditing();
  bool IsEditing() const { return _editing; }

  void OnPointerClick(const PointerEvent&) override { BeginEditing(); }
  void Draw(DrawList& list, const DrawState& state, Rect rect) override;
  bool DrawsOnAnyThread() const override { return false; }

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDeactivate() override { _editing = false; }

 private:
  void OnFrame() override;
  void Edit(std::string_view text);
  void Insert(const std::string& typed);
  void PressKey(Key key);

  Ref<Label> _label;
  Ref<Node> _placeholder;
  std::string _text;
  bool _editing = false;
};

}  // namespace roost
