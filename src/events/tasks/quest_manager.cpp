/*
 * Keeps one static daily-task list in step with the event hub and the stored record. Creation
 * loads the list and then subscribes the handlers, which change the list and save it; progress is
 * also announced by key. A coroutine feeds online minutes in through the same update path.
 */
#include "events/tasks/quest_manager.h"

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "events/versioned_record.h"
#include "framework/action_event.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kMinute = 60;

// Holds its own copy of the key because the coroutine outlives the call that starts it. It waits
// for the unlock first, since `UpdateQuest` drops counts until then.
Steps CountMinutes(std::string key) {
  if (!QuestManager::IsUnlockQuest()) co_await Until(QuestManager::IsUnlockQuest);
  while (!QuestManager::userDataQuest.IsUnlockedQuest(key)) {
    co_await Seconds(kMinute);
    QuestManager::UpdateQuest(key, 1);
  }
}

}  // namespace

ROOST_COMPONENT(QuestManager);

void QuestManager::OnCreate() {
  SingletonComponent::OnCreate();
  // Must precede the subscriptions, so that no hub event is counted on an empty list.
  LoadQuest();
  AppConfig::QuestDataLoaded = true;
  ActionEvent::OnClaim.Subscribe(this, ClaimQuest);
  ActionEvent::OnUpdateQuest.Subscribe(this, UpdateQuest);
  ActionEvent::OnResetAllQuest.Subscribe(this, ResetAllQuest);
}

void QuestManager::OnFirstActive() { UpdateQuestOnLineTime(Const::QUEST_ONLINE_TIME); }

bool QuestManager::IsUnlockQuest() {
  return PlayerData::HighestLevel.Get() >= Const::LEVEL_UNLOCK_QUEST;
}

void QuestManager::UpdateQuest(const std::string& key, int value) {
  if (!IsUnlockQuest()) return;
  userDataQuest.UpdateQuest(key, value);
  SaveQuest();
  // Raised after the save, and even when the task was already complete and its count stayed the
  // same.
  ActionEvent::OnUpdateQuestRunTime(key);
}

void QuestManager::ClaimQuest(const std::string& key) {
  userDataQuest.Claim(key);
  SaveQuest();
}

void QuestManager::ResetAllQuest() {
  Log::Info("reset daily quest");
  userDataQuest.ResetAllQuest();
  SaveQuest();
}

void QuestManager::UpdateQuestOnLineTime(std::string key) { Run(CountMinutes(std::move(key))); }

void QuestManager::LoadQuest() {
  userDataQuest = LoadVersionedRecord<UserDataQuest>(
      Const::KEY_SAVE_DAILY_QUEST,
      {Const::KEY_SAVE_DAILY_QUEST_125, Const::UPDATE_DAILY_QUEST_131});
  userDataQuest.InitQuest();
  SaveQuest();
}

void QuestManager::SaveQuest() { SaveRecord(Const::KEY_SAVE_DAILY_QUEST, userDataQuest); }

}  // namespace roost
