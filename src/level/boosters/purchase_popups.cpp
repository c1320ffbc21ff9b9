/*
 * Applies the component macro to the three selling popups, whose behaviour is in `BoosterPopup`.
 */
#include "level/boosters/purchase_popups.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupHintBooster);
ROOST_COMPONENT(PopupBranchBooster);
ROOST_COMPONENT(PopupBackBooster);

}  // namespace roost
