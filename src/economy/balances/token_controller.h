#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"

namespace roost {

/// The counter of shard tokens, a hundred of which make a crown.
class TokenController : public SmallBalance<TokenController> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisplayBalanceToken;
  static int Stored() { return PlayerData::ShardToken.Get(); }
  static void Store(int balance) { PlayerData::ShardToken.Set(balance); }

  static void EarnToken(int amount) { Change(amount); }
  static void SpendToken(int amount) { Change(-amount); }

 private:
  void Bind(Binder& bind) override;
  void OpenTokenTutorial();
};

}  // namespace roost
