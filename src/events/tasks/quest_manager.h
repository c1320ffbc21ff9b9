#pragma once

#include "events/tasks/user_data_quest.h"
#include "framework/singleton.h"

namespace roost {

/// Counts the hub's events towards the daily tasks, and saves the list after every change.
class QuestManager : public SingletonComponent<QuestManager> {
 public:
  /// Empty until the manager is created.
  static inline UserDataQuest userDataQuest;

  /// Until this holds, tasks and achievements count nothing.
  static bool IsUnlockQuest();
  /// Whether the quest book shows its dot for a task.
  static bool CompleteQuest() { return userDataQuest.CompleteQuest(); }
  /// The table's row of that name, or null.
  static const Quest* GetQuestBase(std::string_view name) {
    return QuestDataSO::Instance().Find(name);
  }

  static void UpdateQuest(const std::string& key, int value);
  static void ClaimQuest(const std::string& key);
  static void ResetAllQuest();

  /// Counts each minute towards a task until it is complete. A new day does not start it again.
  void UpdateQuestOnLineTime(std::string key);

  /// Makes a fresh list when the stored one is missing, unreadable or of an older version.
  static void LoadQuest();
  static void SaveQuest();

 private:
  void OnCreate() override;
  void OnFirstActive() override;
};

}  // namespace roost
