/*
 * Draws a day's set of quests, stores it and runs them one after another. The number of completed
 * quests doubles as the index of the current one, so finishing a quest moves the next
 * SetCurrentQuest along. The list of quest kinds must be built before a stored set is loaded,
 * because the set refers to kinds by their position in it. A timed quest also runs a countdown
 * that stops when the quest is completed or cleared.
 */
#include "level/daily/daily_quest_manager.h"

#include <algorithm>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/rewards/game_reward.h"
#include "level/daily/daily_quest_ui.h"
#include "level/tables/level.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {
namespace {

constexpr char kQuestSaved[] = "QUEST_SAVED";
constexpr float kStartDelay = 0.5;
constexpr int kUnlockLevel = 4;
/// How far beyond the player's level a quest's may lie.
constexpr int kLevelRange = 20;
constexpr GameReward kQuestRewards[]{
    {GameReward::kHint, 1}, {GameReward::kHint, 2}, {GameReward::kBranch, 1}};

std::string TutorialKey(const ModeDailyQuest::Quest& quest) {
  // The name is part of a stored key, so changing it makes that quest's tutorial count as not yet
  // shown.
  return "quest_tutorial_" + quest.typeName;
}

}  // namespace

ROOST_COMPONENT(DailyQuestManager);

GameReward DailyQuestManager::DrawReward() { return Random::Pick(kQuestRewards); }

bool DailyQuestManager::IsShowTutorialIn(const Quest& quest) {
  return Prefs::Has(TutorialKey(quest));
}

void DailyQuestManager::ShowQuestTutorial(const Quest& quest) {
  if (!IsShowTutorialIn(quest)) Prefs::SetString(TutorialKey(quest), "true");
}

void DailyQuestManager::OnFirstActive() {
  After(kStartDelay, [this] {
    if (PlayerData::HighestLevel.Get() < kUnlockLevel) return;
    InitAllQuest();
    Load();
    CheckDailyQuest();
  });
}

void DailyQuestManager::InitAllQuest() {
  // The current quest is a plain pointer into the list, and the countdown holds another, so both
  // are dropped before the list is emptied.
  ClearCurrentQuest();
  _allQuests.clear();
  // The order matters to saved data: a stored type is used as an index here, so each `questId`
  // must equal its position and new kinds belong at the end.
  _allQuests.push_back(std::make_unique<ModeDailyQuest::QuestMoveLimit>());
  _allQuests.push_back(std::make_unique<ModeDailyQuest::QuestTimeLimit>());
  _allQuests.push_back(std::make_unique<ModeDailyQuest::QuestRescue>());
}

bool DailyQuestManager::IsSound(const DailyQuestData& data) const {
  // With three kinds, only 0 to 2 pass; anything else would make the lookup in SetCurrentQuest
  // throw.
  const auto isKind = [this](int id) { return id >= 0 && id < std::ssize(_allQuests); };
  return data.QUEST_TYPE.size() == totalQuest && data.QUEST_LEVEL.size() == totalQuest &&
         std::ranges::all_of(data.QUEST_TYPE, isKind);
}

void DailyQuestManager::Load() {
  const auto stored = LoadRecord<DailyQuestData>(kQuestSaved);
  if (stored && IsSound(*stored)) {
    questData = *stored;
    return;
  }
  // This comes before RandomQuest, whose Save writes over the same key.
  if (stored) Prefs::KeepUnreadable(kQuestSaved);
  RandomQuest();
}

void DailyQuestManager::Save() const { SaveRecord(kQuestSaved, questData); }

void DailyQuestManager::RandomQuest() {
  if (_allQuests.empty()) InitAllQuest();
  const int low = PlayerData::HighestLevel.Get();
  // At level 10 of a long list, quests lie between 10 and 30; with 25 levels the upper end is cut
  // to 24, the last valid index.
  const int high =
      std::min(low + kLevelRange, static_cast<int>(DataManager::GetListLevel().size()) - 1);
  std::vector<int> kinds;
  for (const auto& quest : _allQuests) kinds.push_back(quest->questId);

  questData = {};
  for (int i = 0; i < totalQuest; ++i) questData.QUEST_LEVEL.push_back(Random::Range(low, high));
  for (int i = 0; i < totalQuest; ++i) {
    const int kind = Random::Pick(kinds);
    questData.QUEST_TYPE.push_back(kind);
    // A drawn kind is removed so that no quest repeats within a set, which needs at least
    // `totalQuest` kinds.
    std::erase(kinds, kind);
  }
  Save();
}

void DailyQuestManager::CheckDailyQuest() {
  const std::optional<DateTime> due = nextDay.Find();
  if (due && DateTime::Now() <= *due) return;
  if (due) totalQuestCompleted.Set(0);
  // Without a stored date the schedule starts from today, and the completed count is left alone.
  nextDay.Set(due.value_or(DateTime::Today()).AddDays(1));
  RandomQuest();
}

void DailyQuestManager::ResetDailyQuest() {
  totalQuestCompleted.Set(0);
  RandomQuest();
}

void DailyQuestManager::SetCurrentQuest() {
  ClearCurrentQuest();
  const int index = totalQuestCompleted.Get();
  // Once the whole set is done the index equals its size, and there is no current quest.
  if (index >= std::ssize(questData.QUEST_TYPE)) return;
  _currentQuest = _allQuests.at(questData.QUEST_TYPE[index]).get();
  _currentQuestLevel = questData.QUEST_LEVEL.at(index);
}

void DailyQuestManager::ClearCurrentQuest() {
  _currentQuest = nullptr;
  _countTimeLeft.Stop();
}

void DailyQuestManager::AcceptQuest() {
  if (!_currentQuest) return;
  _currentQuest->Accept();
  ShowQuestTutorial(*_currentQuest);
  DailyQuestUI::Instance().SetupDailyQuestProcess(totalQuestCompleted.Get());
}

void DailyQuestManager::ProcessQuest(int questId) {
  // Progress for a kind that is not current is ignored, so callers need not check first.
  if (_currentQuest && _currentQuest->questId == questId) _currentQuest->Process();
}

void DailyQuestManager::CompleteQuest() {
  if (!_currentQuest) return;
  totalQuestCompleted.Add(1);
  _countTimeLeft.Stop();
}

void DailyQuestManager::StartQuestTimeCount(Quest& quest) {
  _countTimeLeft.Stop();
  DailyQuestUI::Instance().ShowTimeLimitQuest(Owned([this, quest = &quest] {
    // The panel may call back after the quest has changed, so the clock starts only if this one is
    // still current.
    if (quest == _currentQuest) _countTimeLeft = Run(CountTimeLeft(quest));
  }));
}

Steps DailyQuestManager::CountTimeLeft(Quest* quest) {
  // Process runs once a second until the value is used up, beginning a full second after the
  // start.
  while (quest->processValue > 0) {
    co_await Seconds(1);
    quest->Process();
  }
}

}  // namespace roost
