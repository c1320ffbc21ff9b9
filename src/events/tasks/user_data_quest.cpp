/*
 * Counts, claims and resets the daily tasks of one list. Progress lives in the list, while
 * completeness is judged against the row of the JSON table with the same name. Completing a task
 * also advances the mission task, whose change is announced from here.
 */
#include "events/tasks/user_data_quest.h"

#include "data/config/const.h"
#include "framework/action_event.h"
#include "platform/core/log.h"

namespace roost {
namespace {

struct Kind {
  const char* key;
  const char* name;
  int target;
  int reward;
};

// The names link entries to their table rows and tell `Quest::IsHidden` which task to hide, so a
// name changed here must change there too.
constexpr Kind kKinds[] = {
    {Const::QUEST_COMPLETE_LEVEL, "Complete 10 levels", 10, 10},
    {Const::QUEST_ONLINE_TIME, "Play the game while online for 15 minutes", 15, 20},
    {Const::QUEST_USE_UNDO, "Use the Undo booster once", 1, 15},
    {Const::QUEST_USE_BRANCH, "Use the Extra Branch booster once", 1, 15},
    {Const::QUEST_USE_HINT, "Use the Hint booster once", 1, 15},
    {Const::QUEST_COMPLETE_SORT, "Completely sort 100 birds into their flocks", 100, 20},
    {Const::QUEST_WATCH_ADS, "Watch ads to get Coins 3 times", 3, 20},
    {Const::QUEST_RETRY_LEVEL, "Retry the level 3 times", 3, 10},
    {Const::QUEST_MOVE_BIRD, "Move the birds 360 times", 360, 25},
    {Const::QUEST_COMPLETE_MISSION, "Complete 6 missions", 6, 100},
};

// A name without a table row is never complete. The entry's own `ProcessMax` is not consulted.
bool IsComplete(const Quest& quest) {
  const Quest* row = QuestDataSO::Instance().Find(quest.Name);
  return row && quest.ProcessMin >= row->ProcessMax;
}

}  // namespace

void UserDataQuest::InitQuest() {
  for (const Kind& kind : kKinds) {
    Quest& quest = Quests[kind.key];
    // An entry under the right key but with another name is replaced whole, losing its progress
    // and claimed flag.
    if (quest.Name == kind.name) continue;
    quest = {.Name = kind.name, .ProcessMax = kind.target, .reward = kind.reward};
  }
}

bool UserDataQuest::IsUnlockedQuest(std::string_view key) const {
  const Quest* quest = GetQuest(key);
  return quest && IsComplete(*quest);
}

// Hidden and mission tasks count here too, and an empty list gives true.
bool UserDataQuest::IsUnlockAllQuest() const {
  return std::ranges::all_of(Quests, [](const auto& entry) { return IsComplete(entry.second); });
}

bool UserDataQuest::CompleteQuest() const {
  return std::ranges::any_of(Quests, [](const auto& entry) {
    const Quest& quest = entry.second;
    return !quest.IsHidden() && !quest.isReceived && IsComplete(quest);
  });
}

void UserDataQuest::UpdateQuest(std::string_view key, int value) {
  Quest* quest = Expect(key);
  if (!quest || IsComplete(*quest)) return;
  quest->ProcessMin = SaturatingAdd(quest->ProcessMin, value);
  // With a table target of 100, 99 plus 5 gives 104 and counts one mission; later calls return at
  // the check above, so a task counts once until the reset.
  if (IsComplete(*quest)) UpdateCompleteMissionQuest();
}

void UserDataQuest::UpdateCompleteMissionQuest() {
  Quest* missions = Expect(Const::QUEST_COMPLETE_MISSION);
  if (!missions) return;
  // Added directly rather than through `UpdateQuest`, so that completing the mission task does not
  // count as a further mission.
  missions->ProcessMin = SaturatingAdd(missions->ProcessMin, 1);
  ActionEvent::OnUpdateQuestRunTime(Const::QUEST_COMPLETE_MISSION);
}

void UserDataQuest::Claim(std::string_view key) {
  if (Quest* quest = Expect(key)) quest->isReceived = true;
}

void UserDataQuest::ResetAllQuest() {
  for (auto& [key, quest] : Quests) {
    quest.ProcessMin = 0;
    quest.isReceived = false;
  }
}

Quest* UserDataQuest::Expect(std::string_view key) {
  Quest* quest = Quests.Find(key);
  if (!quest) Log::Error(Format("There is no daily task \"{0}\"", key));
  return quest;
}

}  // namespace roost
