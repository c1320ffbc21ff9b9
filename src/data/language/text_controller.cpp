/*
 * Keeps one bound label showing another's text: creation subscribes to the text-change event, and
 * every raise copies the source's current text across again.
 */
#include "data/language/text_controller.h"

#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(TextController);

void TextController::Bind(Binder& bind) {
  bind.Field("sourceText", _sourceText);
  bind.Field("ownText", _ownText);
}

void TextController::OnCreate() {
  ActionEvent::OnChangeTxt.Subscribe(this, &TextController::DisplayText);
}

void TextController::DisplayText() { _ownText->SetText(_sourceText->Text()); }

}  // namespace roost
