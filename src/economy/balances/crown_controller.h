/*
 * Plugs the stored crown balance into `SmallBalance`, whose `Change` stores the new amount first
 * and then counts the label if the screen has this counter.
 */
#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"

namespace roost {

/// The counter of crowns, which buy skins.
class CrownController : public SmallBalance<CrownController> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisplayBalanceCrown;
  static int Stored() { return PlayerData::Crown.Get(); }
  static void Store(int balance) { PlayerData::Crown.Set(balance); }

  static void EarnCrown(int amount) { Change(amount); }
  // Pass a positive amount, since the sign is flipped here.
  static void SpendCrown(int amount) { Change(-amount); }

 private:
  void Bind(Binder& bind) override;
  void OpenCrownTutorial();
};

}  // namespace roost
