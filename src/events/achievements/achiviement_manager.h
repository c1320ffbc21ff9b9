#pragma once

#include "data/config/const.h"
#include "events/achievements/user_data_achiviement.h"
#include "framework/singleton.h"
#include "platform/storage/stored_value.h"

namespace roost {

/// Counts the hub's events towards the achievements, and stores the record at the end of
/// each frame that changed it. It
/// also counts the days on which the game is started, the minutes played, and the days in a row
/// with a quarter of an hour of play. Nothing counts until `QuestManager::IsUnlockQuest`.
class AchiviementManager : public SingletonComponent<AchiviementManager> {
 public:
  /// Empty until the manager is created.
  static inline UserDataAchiviement userDataAchiviement;

  /// The start of the day after the last one that was counted.
  static constexpr StoredDate nextDay{Const::KEY_SAVE_CONSECUTIVE_DAY};
  /// Today's quarter of an hour has not been counted yet.
  static constexpr StoredFlag CanCountDown{Const::KEY_CAN_COUNT_DOWN};

  static void UpdateProcess(const std::string& name, int value);
  static void UpdateProcessWithConditon(const std::string& name, int value, bool condition);
  /// These two count towards the achievements of the bird of that name.
  static void UpdateAchivimentWithMoveBird(const std::string& bird, int value);
  static void UpdateAchivimentWithMoveBirdComplete(const std::string& bird, int value);
  static void UpdateAchiviementLogin() { UpdateProcess(Const::Login, 1); }
  static void ResetConsistencyisKey();

  /// A tier has been claimed; the last one with `CompleteAchiviement`.
  static void UpdateValueBase(const std::string& name);
  static void CompleteAchiviement(const std::string& name, bool finished);

  /// Whether the quest book shows its dot for an achievement.
  static bool CompleteAchievement() { return userDataAchiviement.CompleteAchievement(); }
  static const Achiviement* GetNearestAchievement() {
    return userDataAchiviement.GetNearestAchievement();
  }
  /// The table's row of that name, or null.
  static const Achiviement* GetAchievementBase(std::string_view name) {
    return AchivementData::Instance().Find(name);
  }

  /// Starts a clock that counts the minutes played.
  void UpdateAchiviementAddicted();

  /// Makes a fresh record when the stored one is missing, unreadable or of an older version.
  static void LoadAchiviement();
  /// Stores the record at the end of the frame.
  static void SaveAchiviement();

 private:
  void OnCreate() override;
  void OnFirstActive() override;

  static void CheckConsecutiveDays();

  /// The record has changed since it was last stored.
  static inline bool unsaved = false;
};

}  // namespace roost
