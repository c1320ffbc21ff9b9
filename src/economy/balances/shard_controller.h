/*
 * Plugs the stored shard balance into `SmallBalance`, which reads it through `Stored`, writes it
 * through `Store`, and shows or hides the bar on `OnDisplay`.
 */
#pragma once

#include "data/player/player_data.h"
#include "economy/balances/small_balance.h"

namespace roost {

/// The counter of bird shards.
class ShardController : public SmallBalance<ShardController> {
 public:
  static constexpr auto& OnDisplay = ActionEvent::OnDisplayBalanceShard;
  static int Stored() { return PlayerData::BirdShards; }
  static void Store(int balance) { PlayerData::SetBirdShards(balance); }

  static void EarnShard(int amount) { Change(amount); }
  // Takes a positive amount and negates it.
  static void SpendShard(int amount) { Change(-amount); }

 private:
  void Bind(Binder& bind) override;
  void ShowShardTut();
};

}  // namespace roost
