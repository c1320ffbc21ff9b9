/*
 * Makes components of the three lesson popups, which add no behaviour to their bases.
 */
#include "level/tutorial/lesson_popups.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutGameLoop);
ROOST_COMPONENT(PopupTutCollectShard);
ROOST_COMPONENT(PopupTutBoosterRuleBreaker);

}  // namespace roost
