/*
 * Registers the token hint as a component; its behaviour comes from CurrencyTutorial.
 */
#include "home/collection/popup_tutorial_token.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutorialToken);

}  // namespace roost
