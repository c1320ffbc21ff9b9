#pragma once

#include "events/ordered_map.h"
#include "events/tasks/quest.h"

namespace roost {

/// Today's tasks, by the keys that `Const` names. It knows nothing of saving. A key that it lacks
/// is logged and changes nothing.
struct UserDataQuest {
  OrderedMap<Quest> Quests;

  /// Adds those of the ten tasks that are missing.
  void InitQuest();

  const Quest* GetQuest(std::string_view key) const { return Quests.Find(key); }
  /// Whether the task has reached the table's target.
  bool IsUnlockedQuest(std::string_view key) const;
  bool IsUnlockAllQuest() const;
  /// Whether a task that is shown waits to be claimed.
  bool CompleteQuest() const;

  /// Counts towards a task that is not complete yet.
  void UpdateQuest(std::string_view key, int value);
  /// Counts one more completed task.
  void UpdateCompleteMissionQuest();
  void Claim(std::string_view key);
  void ResetAllQuest();

  JSON_MEMBERS(Quests)

 private:
  Quest* Expect(std::string_view key);
};

}  // namespace roost
