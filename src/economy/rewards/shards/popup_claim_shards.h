#pragma once

#include <vector>

#include "economy/rewards/shards/shard_item.h"

namespace roost {

/// Shards of one kind of bird.
struct ShardData {
  int Type = 0;
  Picture Avar;
  int Value = 0;
};

/// A panel of shard cards. It draws lots among the unlocked birds and the amounts, but makes no
/// entries of them, so it shows and grants nothing.
class PopupClaimShards : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  std::vector<Ref<ShardItem>> _shardItems;
  std::vector<ShardData> _shards;
  std::vector<int> _birdIds;
  std::vector<int> _rewardShards{1, 2, 3};
};

}  // namespace roost
