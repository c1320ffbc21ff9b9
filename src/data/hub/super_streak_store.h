#pragma once

#include <map>
#include <memory>

#include "framework/game_types.h"

namespace roost {

struct SuperStreack;

/// The part of `DataManager` that keeps the super streak: the run of wins, which is saved, and the
/// perks for the next level, which are not.
class SuperStreakStore {
 public:
  using Perk = std::shared_ptr<const SuperStreack>;

  /// The first highest level at which the streak counts.
  static constexpr int levelSuperStreack = 29;

  /// The streak boosters picked for the next level.
  static inline std::map<BOOSTERSTREAK, Perk> SuperStreaks;
  /// The perk of the present step, or null.
  static inline Perk SuperStreackConsecutive;

  /// Null for a kind that has no perk.
  static Perk GetSuperStreak(BOOSTERSTREAK kind);
  /// The perk of step 1, 2 or 3.
  static Perk PerkOfStep(int step);

  static bool cantUseSuperStearck();
  static void AddSuperStreack(BOOSTERSTREAK type, Perk perk) {
    SuperStreaks.try_emplace(type, std::move(perk));
  }
  static void RemoveSuperStreak(BOOSTERSTREAK type) { SuperStreaks.erase(type); }
  static void ClearSuperStreak() { SuperStreaks.clear(); }
  /// Takes one of each picked booster from the stock.
  static void CheckBoosterSuperStreak();
  static void UpdateNumberConsecutiveWins();
  /// Ends the streak, if there is one.
  static void ResetNumberConsecutiveWins();
  static void UpdateSuperStreackConsecutive(Perk perk) {
    SuperStreackConsecutive = std::move(perk);
  }
};

}  // namespace roost
