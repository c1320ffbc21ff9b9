/*
 * Takes the gift's kind from the layout, then on creation replaces it with the sized gift and
 * shows its text.
 */
#include "economy/offers/gifts/gift_away_type.h"

#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(GiftAwayType);

void GiftAwayType::Bind(Binder& bind) {
  bind.Field("giftAwayType", _gift.type);
  bind.Field("textValue", _textValue);
}

void GiftAwayType::OnCreate() {
  _gift = Gift::Of(_gift.type);
  _textValue->SetText(_gift.Text());
}

}  // namespace roost
