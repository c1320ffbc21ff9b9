#pragma once

#include "events/achievements/achiviement.h"
#include "events/ordered_map.h"

namespace roost {

/// The player's achievements, by name. It knows nothing of saving. A name that it lacks is logged
/// and changes nothing.
struct UserDataAchiviement {
  OrderedMap<Achiviement> Achievements;

  /// Leaves alone one that is already there.
  void AddAchiviement(const Achiviement& row);
  const Achiviement* GetAchiviement(std::string_view name) const { return Achievements.Find(name); }

  /// Whether the current tier is reached.
  bool IsUnlockAchiviement(std::string_view name) const;
  /// Whether it counts no further; also for a name that the record or the table lacks.
  bool IsMaxProcess(std::string_view name) const;
  /// Whether there is a tier after this one.
  bool CanUpdateValueBase(std::string_view name) const;

  /// Counts and announces progress. A tier gets its banner only when the count lands on its target.
  void UpdateProcess(const std::string& name, int value);
  /// Moves on to the next tier, if there is one.
  void UpdateValueBase(const std::string& name);
  void SetFinished(std::string_view name, bool finished);
  void ResetProcess(std::string_view name);
  /// Counts every bird as met.
  void SetDefaultAchievementUnlockBird();

  /// Whether an achievement that is shown waits to be claimed.
  bool CompleteAchievement() const;
  /// Of those still counting, the one to show on the home screen; null when there is none.
  const Achiviement* GetNearestAchievement() const;

  JSON_MEMBERS(Achievements)

 private:
  Achiviement* Expect(std::string_view name);
};

}  // namespace roost
