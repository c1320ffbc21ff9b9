/*
 * Exposes the colour, its alpha as a field of its own, and tap blocking.
 */
#include "platform/ui/graphic.h"

#include "platform/layout/binder.h"

namespace roost {

void Graphic::BindBase(Binder& bind) {
  bind.Field("color", color);
  bind.Field("alpha", color.a);
  bind.Field("blocksTaps", blocksTaps);
}

}  // namespace roost
