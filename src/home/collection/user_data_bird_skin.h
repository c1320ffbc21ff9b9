#pragma once

#include <map>
#include <span>
#include <string>

#include "home/collection/bird_data.h"

namespace roost {

/// The record of the birds and skins that the player has. It knows nothing of saving. Birds and
/// skins that the bird table lacks stay in it, but count for nothing.
struct UserDataBirdSkin {
  /// An id that the record lacks is logged and gives a blank bird, whose changes are dropped.
  BirdData& GetBirdData(int id);
  /// Leaves alone a bird that is already there.
  void AddBirdData(BirdData bird);
  void AddBirdSkinData(int index, SkinData skin) { GetBirdData(index).skinData.push_back(skin); }

  /// Adds the birds and skins of the table that are missing, and leaves applied only the skin that
  /// each bird's `nameSkin` names. An added bird has joined if it does by the next level.
  void FitToTable(int highestLevel);

  void SetSkin(int index, std::string name) { GetBirdData(index).nameSkin = std::move(name); }
  void OnClickBirdUnlocked(int id) { GetBirdData(id).IsClicked = true; }
  void UnlockBird(int id) { GetBirdData(id).IsUnlock = true; }
  static void BuySkin(SkinData& skin) { skin.isBought = skin.isApply = true; }

  /// Whether a bird has joined whose page was never opened.
  bool IsUnlockNewBird() const;
  /// Whether every bird that has joined has all its Glam skins.
  bool IsUnLockFullSkin() const;
  bool IsUnlockBirdSkin(int birdIndex, int skinIndex) const;
  /// How many skins are bought, the default ones aside.
  int GetSkinNumberUnlock() const;
  /// What the bought skins are worth, given the price of each skin index.
  int GetSumShardsSkinUnlocked(std::span<const int> shardPrice) const;

  /// The worn skin if `isEquipped`. Else a random one, never seasonal: with `showLockedSkins` one
  /// that is still to be had (any, once all are bought), and without it one that the player owns.
  std::string GetSkinName(int index, bool isEquipped, bool showLockedSkins) const;

  std::map<int, BirdData> data;

  bool operator==(const UserDataBirdSkin&) const = default;
  JSON_MEMBERS(data)

 private:
  const BirdData* Find(int id) const;
};

}  // namespace roost
