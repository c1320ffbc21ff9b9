/*
 * Counts consecutive wins from the unlocking level on, looks up perks, and takes the picked
 * boosters out of the loot record through `DataManager`.
 */
#include "data/hub/super_streak_store.h"

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "level/streak/super_streack.h"

namespace roost {

SuperStreakStore::Perk SuperStreakStore::GetSuperStreak(BOOSTERSTREAK kind) {
  return SuperStreack::Of(kind);
}

// Relies on the step kinds having consecutive values: step 1 is `ProcessOne` itself, step 3 the
// value two above it.
SuperStreakStore::Perk SuperStreakStore::PerkOfStep(int step) {
  return GetSuperStreak(
      static_cast<BOOSTERSTREAK>(static_cast<int>(BOOSTERSTREAK::ProcessOne) + step - 1));
}

bool SuperStreakStore::cantUseSuperStearck() {
  return PlayerData::NumberOfConsecutiveWins.Get() <= 0 ||
         PlayerData::HighestLevel.Get() < levelSuperStreack;
}

void SuperStreakStore::CheckBoosterSuperStreak() {
  using enum BOOSTERSTREAK;
  for (const BOOSTERSTREAK kind : {BranchOne, BranchTwo, SuperMove}) {
    // The picks stay in the map afterwards, so a second call takes another of each.
    if (SuperStreaks.contains(kind)) DataManager::UpdateDataBoosterStreak(kind, -1);
  }
}

void SuperStreakStore::UpdateNumberConsecutiveWins() {
  if (PlayerData::HighestLevel.Get() >= levelSuperStreack)
    PlayerData::NumberOfConsecutiveWins.Add(1);
}

void SuperStreakStore::ResetNumberConsecutiveWins() {
  // Without a win, or below the unlocking level, there is nothing to end and nothing is written.
  if (cantUseSuperStearck()) return;
  PlayerData::NumberOfConsecutiveWins.Set(0);
  SuperStreackConsecutive = nullptr;
}

}  // namespace roost
