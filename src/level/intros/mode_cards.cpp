/*
 * Registers the five mode cards; their shared behaviour is in the ModeCard template.
 */
#include "level/intros/mode_cards.h"

namespace roost {

ROOST_COMPONENT(PopupHiddenBirdTut);
ROOST_COMPONENT(PopupMoveLimitTut);
ROOST_COMPONENT(PopupRescueTut);
ROOST_COMPONENT(PopupAdventureComing);
ROOST_COMPONENT(PopupEventAdventure);

}  // namespace roost
