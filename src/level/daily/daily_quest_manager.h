#pragma once

#include <memory>
#include <vector>

#include "framework/singleton.h"
#include "level/daily/quest_kinds.h"
#include "platform/core/json_record.h"
#include "platform/storage/stored_value.h"

namespace roost {

struct GameReward;

/// The day's quests as they are saved: the kind and the level of each.
struct DailyQuestData {
  std::vector<int> QUEST_TYPE;
  std::vector<int> QUEST_LEVEL;

  JSON_MEMBERS(QUEST_TYPE, QUEST_LEVEL)
};

/// Draws three quests a day, each of another kind, and runs the one being played.
class DailyQuestManager : public SingletonComponent<DailyQuestManager> {
 public:
  using Quest = ModeDailyQuest::Quest;

  static constexpr int totalQuest = 3;
  static constexpr StoredInt totalQuestCompleted{"DAILY_QUEST"};
  /// When the quests renew; missing before the first draw.
  static constexpr StoredDate nextDay{"DAILY_QUEST_RESET"};
  static constexpr StoredFlag CanShowQuestTutorial{"isTutQuest", true};

  static bool canAcceptDailyQuest() { return totalQuestCompleted.Get() < totalQuest; }
  /// One of the rewards for the day's last quest.
  static GameReward DrawReward();
  static bool IsShowTutorialIn(const Quest& quest);
  static void ShowQuestTutorial(const Quest& quest);

  DailyQuestData questData;

  void InitAllQuest();
  /// Draws afresh when the record is missing or makes no sense.
  void Load();
  void Save() const;
  void RandomQuest();
  /// Renews the quests if their day is over.
  void CheckDailyQuest();
  void ResetDailyQuest();

  /// Makes the day's next quest the current one; there is none once all are done.
  void SetCurrentQuest();
  void ClearCurrentQuest();
  Quest* GetCurrentQuest() const { return _currentQuest; }
  bool isQuestLevel() const { return _currentQuest != nullptr; }
  int GetCurrentQuestLevel() const { return std::max(1, _currentQuestLevel); }

  // Each does nothing without a current quest.
  void AcceptQuest();
  void ProcessQuest(int questId);
  void CompleteQuest();

  /// Shows the countdown, then takes a second from `quest` every second.
  void StartQuestTimeCount(Quest& quest);

 private:
  void OnFirstActive() override;
  bool IsSound(const DailyQuestData& data) const;
  Steps CountTimeLeft(Quest* quest);

  /// By `questId`.
  std::vector<std::unique_ptr<Quest>> _allQuests;
  Quest* _currentQuest = nullptr;
  int _currentQuestLevel = 0;
  StepsHandle _countTimeLeft;
};

}  // namespace roost
