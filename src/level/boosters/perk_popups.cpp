/*
 * Applies the component macro to the three perk popups, which add nothing to `ExplainerPopup`.
 */
#include "level/boosters/perk_popups.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupIntroNest);
ROOST_COMPONENT(PopupIntroRestStation);
ROOST_COMPONENT(PopupIntroSuperMove);

}  // namespace roost
