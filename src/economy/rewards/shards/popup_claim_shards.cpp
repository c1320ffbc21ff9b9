/*
 * Shuffles the unlocked birds and the shard amounts, then fills the cards from the listed shard
 * entries.
 */
#include "economy/rewards/shards/popup_claim_shards.h"

#include "data/player/player_data.h"
#include "framework/helpers/list_helpers.h"
#include "home/collection/profile_data_so.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupClaimShards);

void PopupClaimShards::Bind(Binder& bind) { bind.Optional("shardItems", _shardItems); }

void PopupClaimShards::OnFirstActive() {
  for (const ProfileData& bird : ProfileDataSO::Instance().profileData) {
    if (bird.levelUnlock <= PlayerData::HighestLevel.Get()) _birdIds.push_back(bird.id);
  }
  MyExtensions::Shuffle(_birdIds);
  MyExtensions::Shuffle(_rewardShards);
  // Stops at the shorter list, since the cards are bound as optional and either list may be empty:
  // three cards and no entries fill nothing.
  for (std::size_t i = 0; i < _shards.size() && i < _shardItems.size(); ++i) {
    _shardItems[i]->Inittialize(_shards[i].Avar, _shards[i].Value);
  }
}

}  // namespace roost
