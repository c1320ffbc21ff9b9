/*
 * Registers the offer popups as components and subscribes the one pack list that has to react to a
 * purchase.
 */
#include "economy/offers/packs/offer_packs.h"

#include "economy/offers/popup_non_stop_playing.h"
#include "framework/action_event.h"

namespace roost {

ROOST_COMPONENT(PopupStarterPack);
ROOST_COMPONENT(PopupVictorPack);
ROOST_COMPONENT(PopupBillyPack);
ROOST_COMPONENT(PopupBranchStockpile);
ROOST_COMPONENT(PopupWeekendOffer);
ROOST_COMPONENT(PopupLimitedTimeDeal);
ROOST_COMPONENT(PopupPreparationisKey);
ROOST_COMPONENT(PopupPuzzleSolver);
ROOST_COMPONENT(PopupJigsawSolvers);
ROOST_COMPONENT(PopupNonStopPlaying);
ROOST_COMPONENT(PopupPack);
ROOST_COMPONENT(PopupIAP);

// Grant raises this event for any pack, so a purchase made in another offer popup closes this list
// too.
void PopupPack::OnCreate() { ActionEvent::OnBuyPack.Subscribe(this, &PopupPack::Close); }

}  // namespace roost
