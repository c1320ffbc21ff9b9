#include "economy/balances/ad_ticket_controller.h"

#include "economy/offers/popup_tut_booster_ad_ticket.h"

namespace roost {

ROOST_COMPONENT(AdTicketController);

void AdTicketController::Bind(Binder& bind) {
  bind.Handler("ClickOnAdTicket", &AdTicketController::ClickOnAdTicket);
}

void AdTicketController::ClickOnAdTicket() { PopupTutBoosterAdTicket::Instance().Open(); }

}  // namespace roost
