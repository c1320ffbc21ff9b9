/*
 * Binds the button's settings and dims it while it is not interactable, multiplying the alpha it
 * is handed so that an earlier fade is kept.
 */
#include "platform/ui/button.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Button);

void Button::Bind(Binder& bind) {
  bind.Field("onClick", onClick);
  bind.Field("interactable", interactable);
  bind.Field("padding", _padding);
  bind.Field("disabledAlpha", _disabledAlpha);
}

bool Button::IsHit(Vec2 point, Rect rect) const { return rect.Grown(_padding).Contains(point); }

void Button::Restyle(Appearance& look) const {
  if (!interactable) look.draw.alpha *= _disabledAlpha;
}

}  // namespace roost
