/*
 * Registers the crown hint as a component; its behaviour comes from CurrencyTutorial.
 */
#include "home/collection/popup_tutorial_unlock_skin.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutorialUnlockSkin);

}  // namespace roost
