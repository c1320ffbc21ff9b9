#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// A tutorial's pointer: a tapping hand over a button, whose click the one who places it binds. The
/// layout "level/tutorial/attention" is a plain one.
class AttentionController : public Component {
 public:
  class Button& Button() const { return *_button; }

  /// Null in a layout without words.
  Label* DiaglogTxt() const { return _diaglogTxt.Get(); }

  void SetPos(float x, float y) { GetNode().anchoredPosition = {x, y}; }
  void Hide() { SetActive(false); }

  /// Enables or disables the button that this points at: its parent's.
  void OnEnableButton(bool value);

 private:
  void Bind(Binder& bind) override;

  Ref<class Button> _button;
  Ref<Label> _diaglogTxt;
};

}  // namespace roost
