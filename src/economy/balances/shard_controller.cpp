#include "economy/balances/shard_controller.h"

namespace roost {

ROOST_COMPONENT(ShardController);

void ShardController::Bind(Binder& bind) {
  bind.Handler("ShowShardTut", &ShardController::ShowShardTut);
}

void ShardController::ShowShardTut() {
  // TODO(PopupTutEarnShards): if (CanOpenFromBalance()) PopupTutEarnShards::Instance().Show();
}

}  // namespace roost
