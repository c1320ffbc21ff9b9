/*
 * Takes the label, key, number and picture from the layout and writes the text once, when first
 * active.
 */
#include "data/language/localize_text.h"

#include "data/language/game_language.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(LocalizeText);

void LocalizeText::Bind(Binder& bind) {
  bind.Field("contentTxt", _contentTxt);
  bind.Field("key", _key);
  bind.Field("value", _value);
  bind.Field("sprite", _sprite);
}

void LocalizeText::OnFirstActive() {
  // A sprite of 0 still counts, since the test is for presence: it adds " <sprite=0>".
  const std::string picture = _sprite ? Format(" <sprite={0}>", *_sprite) : "";
  _contentTxt->SetText(GameLanguage::Get(_key, _value) + picture);
}

}  // namespace roost
