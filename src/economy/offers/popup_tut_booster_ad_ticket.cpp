/*
 * Registers the popup that explains ad tickets and binds its Close handler; no player data is
 * touched.
 */
#include "economy/offers/popup_tut_booster_ad_ticket.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutBoosterAdTicket);

void PopupTutBoosterAdTicket::Bind(Binder& bind) {
  bind.Handler("Close", &PopupTutBoosterAdTicket::Close);
}

}  // namespace roost
