#pragma once

#include "platform/scene/component.h"

namespace roost {

class Label;

/// Copies another label's text into its own on `ActionEvent::OnChangeTxt`.
class TextController : public Component {
 public:
  void DisplayText();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  Ref<Label> _sourceText;
  Ref<Label> _ownText;
};

}  // namespace roost
