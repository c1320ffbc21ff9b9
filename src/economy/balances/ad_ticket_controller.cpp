/*
 * Opens the booster popup on a tap, and switches the balance displays as a set: the live, star and
 * coin events get the opposite of what the ticket event gets, so one flag moves all four.
 */
#include "economy/balances/ad_ticket_controller.h"

#include "economy/offers/popup_tut_booster_ad_ticket.h"

namespace roost {

ROOST_COMPONENT(AdTicketController);

void AdTicketController::Bind(Binder& bind) {
  bind.Handler("ClickOnAdTicket", &AdTicketController::ClickOnAdTicket);
}

void AdTicketController::ShowAlone(bool alone) {
  ActionEvent::OnDisplayBalanceLive(!alone);
  ActionEvent::OnDisPlayBalanceStar(!alone);
  ActionEvent::OnDisplayBalanceCoin(!alone);
  ActionEvent::OnDisplayBalanceAdTicket(alone);
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(alone);
}

void AdTicketController::ClickOnAdTicket() { PopupTutBoosterAdTicket::Instance().Open(); }

}  // namespace roost
