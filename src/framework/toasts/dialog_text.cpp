/*
 * Looks a text up by its key, empties the label and lets a tween write the text into it at an even
 * pace.
 */
#include "framework/toasts/dialog_text.h"

#include "data/language/game_language.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(DialogText);

void DialogText::Bind(Binder& bind) {
  bind.Field("typeText1", _typeText1);
  bind.Field("speed", _speed);
  // `OnFirstActive` uses the label without a check, so a layout that has none is refused here.
  if (!GetNode().FindInChildren<Label>()) bind.Fail("DialogText needs a label");
}

void DialogText::OnFirstActive() {
  const Ref<Label> label = GetNode().FindInChildren<Label>();
  label->SetText("");
  Tweens::Text(Format(GameLanguage::Get(_typeText1)), _speed,
               [label](const std::string& text) { label->SetText(text); })
      .SetEase(Ease::Linear)
      .SetOwner(label);
}

}  // namespace roost
