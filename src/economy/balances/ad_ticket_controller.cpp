#include "economy/balances/ad_ticket_controller.h"

namespace roost {

ROOST_COMPONENT(AdTicketController);

void AdTicketController::Bind(Binder& bind) {
  bind.Handler("ClickOnAdTicket", &AdTicketController::ClickOnAdTicket);
}

void AdTicketController::ClickOnAdTicket() {
  // TODO(PopupTutBoosterAdTicket): PopupTutBoosterAdTicket::Instance().Open();
}

}  // namespace roost
