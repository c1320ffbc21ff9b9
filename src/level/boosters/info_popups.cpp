/*
 * Applies the component macro to the three explanation popups, whose behaviour is in
 * `BoosterInfoPopup`.
 */
#include "level/boosters/info_popups.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupInforHint);
ROOST_COMPONENT(PopupInforBranch);
ROOST_COMPONENT(PopupInforBack);

}  // namespace roost
