/*
 * Wires the pointer to its layout, in which the words may be missing, and switches the button
 * beneath it.
 */
#include "level/tutorial/attention_controller.h"

#include "platform/layout/binder.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(AttentionController);

void AttentionController::Bind(Binder& bind) {
  bind.Field("attentionButton", _button);
  bind.Optional("diaglogTxt", _diaglogTxt);
}

void AttentionController::OnEnableButton(bool value) {
  // A parent without a button is left alone.
  if (auto* beneath = GetNode().Parent()->Get<roost::Button>()) beneath->SetEnabled(value);
}

}  // namespace roost
