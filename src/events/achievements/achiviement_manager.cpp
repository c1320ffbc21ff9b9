/*
 * Turns game events into changes of the achievement record and has the record stored when the
 * frame ends. Creation subscribes to the events and loads the record; the first activation then
 * starts the clocks and checks the day. Events that arrive before quests are unlocked are dropped,
 * not saved up for later.
 */
#include "events/achievements/achiviement_manager.h"

#include "data/config/app_config.h"
#include "events/tasks/quest_manager.h"
#include "events/versioned_record.h"
#include "framework/action_event.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr float kMinute = 60;
constexpr int kMinutesForADay = 15;

Steps UntilCounting() {
  if (!QuestManager::IsUnlockQuest()) co_await Until(QuestManager::IsUnlockQuest);
}

Steps CountMinutesPlayed() {
  co_await UntilCounting();
  // Also ends the loop when the record or the table lacks this achievement, since `IsMaxProcess`
  // is true then.
  while (!AchiviementManager::userDataAchiviement.IsMaxProcess(Const::Addicted)) {
    co_await Seconds(kMinute);
    AchiviementManager::UpdateProcess(Const::Addicted, 1);
  }
}

/// The minutes must fall within one run of the game.
Steps CountTodaysQuarterOfAnHour() {
  co_await UntilCounting();
  // 15 times 60 makes 900 seconds in one stretch.
  co_await Seconds(kMinutesForADay * kMinute);
  AchiviementManager::UpdateProcess(Const::Consistency_is_Key, 1);
  // Cleared only after the count, so a player who quits early can try again with a new start on
  // the same day.
  AchiviementManager::CanCountDown.Set(false);
}

}  // namespace

ROOST_COMPONENT(AchiviementManager);

void AchiviementManager::OnCreate() {
  SingletonComponent::OnCreate();
  using namespace ActionEvent;
  // The subscriptions must exist before `OnFirstActive`, which raises the login event through
  // `CheckConsecutiveDays`.
  OnUpdateAchiviement.Subscribe(this, UpdateProcess);
  OnUpdateValueBase.Subscribe(this, UpdateValueBase);
  OnUpdateProcessWithConditionsAchiviement.Subscribe(this, UpdateProcessWithConditon);
  OnCompleteAchiviement.Subscribe(this, CompleteAchiviement);
  OnUpdateAchiviementWithMoveBird.Subscribe(this, UpdateAchivimentWithMoveBird);
  OnUpdateAchiviementWithBirdComplete.Subscribe(this, UpdateAchivimentWithMoveBirdComplete);
  OnUpdaAchiviementLogin.Subscribe(this, UpdateAchiviementLogin);
  // At once, so that an event before the first frame cannot save an empty record.
  LoadAchiviement();
  AppConfig::AchievementDataLoaded = true;
}

void AchiviementManager::OnFirstActive() {
  UpdateAchiviementAddicted();
  // Has to come before the flag is read, because a new day sets it.
  CheckConsecutiveDays();
  if (CanCountDown.Get()) Run(CountTodaysQuarterOfAnHour());
}

void AchiviementManager::UpdateAchiviementAddicted() { Run(CountMinutesPlayed()); }

void AchiviementManager::CheckConsecutiveDays() {
  const std::optional<DateTime> due = nextDay.Find();
  if (due && DateTime::Now() < *due) return;
  // After a start on Monday, `nextDay` is the beginning of Tuesday. Another start on Monday
  // returns above, one during Tuesday keeps the streak, and one on Wednesday morning is more than
  // a day past it and resets the streak. With no stored date there is nothing to reset.
  if (due && DateTime::Now() > due->AddDays(1)) {
    Log::Error("Consecutive Days");
    ResetConsistencyisKey();
  }
  CanCountDown.Set(true);
  ActionEvent::OnUpdaAchiviementLogin();
  nextDay.Set(DateTime::Today().AddDays(1));
}

void AchiviementManager::UpdateProcess(const std::string& name, int value) {
  if (!QuestManager::IsUnlockQuest()) return;
  // A full row takes nothing more, and a move should then cost nothing.
  if (userDataAchiviement.GetAchiviement(name) && userDataAchiviement.IsMaxProcess(name)) {
    return;
  }
  userDataAchiviement.UpdateProcess(name, value);
  SaveAchiviement();
}

void AchiviementManager::UpdateProcessWithConditon(const std::string& name, int value,
                                                   bool condition) {
  if (condition) UpdateProcess(name, value);
}

void AchiviementManager::UpdateAchivimentWithMoveBird(const std::string& bird, int value) {
  // The name is put together to match the table's `Name`: a bird called "Robin" counts towards
  // "Robin Passing Branches".
  UpdateProcess(bird + " Passing Branches", value);
}

void AchiviementManager::UpdateAchivimentWithMoveBirdComplete(const std::string& bird, int value) {
  UpdateProcess(bird + " United", value);
}

void AchiviementManager::ResetConsistencyisKey() {
  Log::Info("Reset Consecutive Days");
  // Only the progress returns to 0; the target that earlier claims have raised stays.
  userDataAchiviement.ResetProcess(Const::Consistency_is_Key);
  SaveAchiviement();
}

void AchiviementManager::UpdateValueBase(const std::string& name) {
  if (!QuestManager::IsUnlockQuest()) return;
  userDataAchiviement.UpdateValueBase(name);
  SaveAchiviement();
}

void AchiviementManager::CompleteAchiviement(const std::string& name, bool finished) {
  if (!QuestManager::IsUnlockQuest()) return;
  userDataAchiviement.SetFinished(name, finished);
  SaveAchiviement();
}

void AchiviementManager::LoadAchiviement() {
  userDataAchiviement = LoadVersionedRecord<UserDataAchiviement>(
      Const::KEY_SAVE_ACHIVIEMENT,
      {Const::KEY_SAVE_ACHIVIEMENT_125, Const::UPDATE_ACHIEVEMENT_131});
  // The table is copied only into an empty record. A stored one keeps its own progress and
  // targets.
  if (!userDataAchiviement.Achievements.empty()) return;
  for (const Achiviement& row : AchivementData::Instance().Achievements) {
    userDataAchiviement.AddAchiviement(row);
  }
  SaveAchiviement();
}

void AchiviementManager::SaveAchiviement() {
  // Every move of a bird changes the record, so it is written once, when the frame ends, and
  // still within the frame's own commit.
  static bool subscribed = false;
  // The handler is subscribed at the first save and only once. However many changes a frame makes,
  // they set the same flag and lead to one write.
  if (!std::exchange(subscribed, true)) {
    Engine::OnFrameEnd().Subscribe([] {
      if (std::exchange(unsaved, false))
        SaveRecord(Const::KEY_SAVE_ACHIVIEMENT, userDataAchiviement);
    });
  }
  unsaved = true;
}

}  // namespace roost
