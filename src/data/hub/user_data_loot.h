#pragma once

#include <map>

#include "framework/game_types.h"
#include "platform/core/json_record.h"

namespace roost {

/// What the player has gathered in levels. A bird or a perk without an entry counts as 0.
struct UserDataLoot {
  std::map<BirdType, int> ShardBirds;
  /// Towards the worm gift.
  int Worms = 0;
  /// Super-streak perks in stock.
  std::map<BOOSTERSTREAK, int> boosterStreaks;
  std::map<BOOSTERSTREAK, bool> boosterStreaksUnLock;

  JSON_MEMBERS(ShardBirds, Worms, boosterStreaks, boosterStreaksUnLock)

  /// Does nothing for a bird that already has an entry.
  void AddDataSharBirds(BirdType type, int shards) { ShardBirds.try_emplace(type, shards); }
  int GetSharsBird(BirdType type) const;
  void UpdateShardBird(BirdType type, int amount);

  void UpdateWorm(int amount);
  /// Once `worms` fill the bar, only those beyond it stay.
  void ResetWorm(int worms, int barSize);
  /// Spends worms, if there are enough.
  void ChangeShard(int price);

  int GetDataBoosterStreak(BOOSTERSTREAK perk) const;
  void UpdateDataBoosterStreak(BOOSTERSTREAK perk, int amount);
  void SelectedBoosterStreak(BOOSTERSTREAK perk) { UpdateDataBoosterStreak(perk, -1); }
};

}  // namespace roost
