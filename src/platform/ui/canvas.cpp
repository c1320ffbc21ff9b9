/*
 * Replaces the layer only when one is set, but the order every time, even with its default.
 */
#include "platform/ui/canvas.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(Canvas);

void Canvas::Bind(Binder& bind) {
  bind.Field("layer", layer);
  bind.Field("order", order);
}

void Canvas::Restyle(Appearance& look) const {
  look.layer = layer.value_or(look.layer);
  look.order = order;
}

}  // namespace roost
