/*
 * Does the arithmetic on loot counts, keeping sums at 0 or above; saving is left to the caller.
 */
#include "data/hub/user_data_loot.h"

namespace roost {
namespace {

template <class Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
  // Reading a missing key adds no entry.
  return counts.contains(key) ? std::max(counts.at(key), 0) : 0;
}

void AddTo(int& count, int amount) {
  // A count of 2 changed by -5 ends at 0, and a stored -4 changed by 3 ends at 3.
  count = std::max(SaturatingAdd(std::max(count, 0), amount), 0);
}

}  // namespace

int UserDataLoot::GetSharsBird(BirdType type) const { return CountOf(ShardBirds, type); }

void UserDataLoot::UpdateShardBird(BirdType type, int amount) { AddTo(ShardBirds[type], amount); }

void UserDataLoot::UpdateWorm(int amount) { AddTo(Worms, amount); }

void UserDataLoot::ResetWorm(int worms, int barSize) {
  // 12 worms with a bar of 10 leave 2; 9 worms change nothing.
  if (worms >= barSize) Worms = SaturatingSubtract(worms, barSize);
}

void UserDataLoot::ChangeShard(int price) {
  if (Worms >= price) Worms = SaturatingSubtract(Worms, price);
}

int UserDataLoot::GetDataBoosterStreak(BOOSTERSTREAK perk) const {
  return CountOf(boosterStreaks, perk);
}

void UserDataLoot::UpdateDataBoosterStreak(BOOSTERSTREAK perk, int amount) {
  AddTo(boosterStreaks[perk], amount);
}

}  // namespace roost
