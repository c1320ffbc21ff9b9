/*
 * Registers the six bonus popups as components; their behaviour comes from the header's two
 * templates.
 */
#include "bonus/bonus_intros.h"

namespace roost {

ROOST_COMPONENT(PopupBirdConnect);
ROOST_COMPONENT(PopupBirdConnectTut);
ROOST_COMPONENT(PopupPairsOfCard);
ROOST_COMPONENT(PopupTripleMath);
ROOST_COMPONENT(PopupTripleMathTut);
ROOST_COMPONENT(PopupPairsOfCardTut);

}  // namespace roost
