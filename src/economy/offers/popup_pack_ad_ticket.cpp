/*
 * Opens the ad ticket shop with a callback for its caller, and delivers the tickets once their
 * purchase is reported.
 */
#include "economy/offers/popup_pack_ad_ticket.h"

#include "economy/offers/offer_steps.h"
#include "economy/store/delivery.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupPackAdTicket);

void PopupPackAdTicket::Bind(Binder& bind) { bind.Handler("Close", &PopupPackAdTicket::Close); }

void PopupPackAdTicket::Open(Action callback) {
  _callback = std::move(callback);
  Show();
}

void PopupPackAdTicket::OnPurchased(int tickets) {
  // Both captures are copies, since the hide may end after this function has returned. The
  // callback runs last, after the tickets were queued or credited.
  HideThen(*this, [delivery = Delivery(Goods{.tickets = tickets}), callback = _callback] {
    if (IsOnHome()) {
      delivery.QueueIcons();
      ActionEvent::OnCallRewardGain();
    } else {
      delivery.CreditTickets();
    }
    Call(callback);
  });
}

}  // namespace roost
