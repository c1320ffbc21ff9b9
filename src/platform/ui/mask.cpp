/*
 * Narrows the clip to the node's rectangle, within whatever clip already applies.
 */
#include "platform/ui/mask.h"

#include "platform/layout/binder.h"
#include "platform/scene/surface.h"

namespace roost {

ROOST_COMPONENT(Mask);

void Mask::Restyle(Appearance& look) const {
  look.draw.clip = look.draw.clip.Intersection(look.draw.transform.Bounds(look.rect));
}

}  // namespace roost
