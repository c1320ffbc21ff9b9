/*
 * Shows one reward as a picture and an amount. `SetType` stores the type, from which `SetValue`
 * chooses the wording, the colour and whether the timer icon shows.
 */
#include "framework/toasts/display_icon.h"

#include "data/language/game_language.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(DisplayIcon);

void DisplayIcon::Bind(Binder& bind) {
  bind.Field("valueText", _valueText);
  bind.Field("iconImg", _iconImg);
  bind.Field("iconTimer", _iconTimer);
  bind.Field("iconList", _iconList);
  bind.Field("greenColor", _greenColor);
}

void DisplayIcon::SetType(REWARDGAINTYPE type) {
  _type = type;
  // Being unsigned, a negative type becomes a huge index, so one comparison covers both ends.
  const auto index = static_cast<std::size_t>(type);
  if (index >= _iconList.size()) Log::Error(Format("The reward {0} has no icon", type));
  _iconImg->SetPicture(index < _iconList.size() ? _iconList[index] : Picture());
}

void DisplayIcon::SetValue(int value) {
  _value = value;
  const bool timed = _type == REWARDGAINTYPE::Infinity_Life;
  _valueText->SetText(timed ? GameLanguage::Get("txt_pack_minutes", value) : Format("X{0}", value));
  _iconTimer->SetActive(timed);
  // Kept on the first call only, before the label can turn green; later the label's colour may no
  // longer be the plain one.
  if (!_plainColor) _plainColor = _valueText->color;
  _valueText->color = timed || _type == REWARDGAINTYPE::Coins ? *_plainColor : _greenColor;
}

}  // namespace roost
