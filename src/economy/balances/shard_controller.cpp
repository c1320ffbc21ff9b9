/*
 * Opens the popup about earning shards from the counter's handler, unless `CanOpenFromBalance`
 * refuses.
 */
#include "economy/balances/shard_controller.h"

#include "economy/rewards/shards/popup_tut_earn_shards.h"

namespace roost {

ROOST_COMPONENT(ShardController);

void ShardController::Bind(Binder& bind) {
  bind.Handler("ShowShardTut", &ShardController::ShowShardTut);
}

void ShardController::ShowShardTut() {
  if (CanOpenFromBalance()) PopupTutEarnShards::Instance().Show();
}

}  // namespace roost
