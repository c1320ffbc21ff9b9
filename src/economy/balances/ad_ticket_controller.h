#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"

namespace roost {

/// The counter of ad tickets, each of which stands in for a rewarded video.
class AdTicketController : public SmallBalance<AdTicketController> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisplayBalanceAdTicket;
  static int Stored() { return PlayerData::AdTicket.Get(); }
  static void Store(int balance) { PlayerData::AdTicket.Set(balance); }

  static void EarnAdTicket(int amount) { Change(amount); }
  static void SpendAdTicket(int amount) { Change(-amount); }
  /// While a popup that offers a claim for a ticket is open, the ticket balance shows alone, above
  /// the popups; `false` gives the other balances back.
  static void ShowAlone(bool alone);

 private:
  void Bind(Binder& bind) override;
  void ClickOnAdTicket();
};

}  // namespace roost
