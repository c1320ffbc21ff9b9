/*
 * Narrows the look it is handed: the clamped alpha can only fade it, and the two tap flags can be
 * cleared here but not set again.
 */
#include "platform/ui/group.h"

#include "platform/layout/binder.h"
#include "platform/scene/surface.h"

namespace roost {

ROOST_COMPONENT(Group);

void Group::Bind(Binder& bind) {
  bind.Field("alpha", alpha);
  bind.Field("interactable", interactable);
  bind.Field("blocksTaps", blocksTaps);
}

void Group::Restyle(Appearance& look) const {
  look.draw.alpha *= std::clamp(alpha, 0.F, 1.F);
  look.interactable &= interactable;
  look.blocksTaps &= blocksTaps;
}

}  // namespace roost
