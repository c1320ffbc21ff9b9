/*
 * Loads the gift records into shared static members when first active, and its update methods each
 * change one record and then save it whole. A paced check in OnFrame compares the clock with the
 * stored nextDay; once that has come, RollOver clears the daily boxes and advances both day
 * counters. Code that edits a record directly, as the daily popup does when it shuffles, depends
 * on a later save to keep the edit.
 */
#include "events/gifts/gifts_manager.h"

#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"
#include "platform/storage/stored_record.h"

namespace roost {

ROOST_COMPONENT(GiftsManager);

void GiftsManager::OnFirstActive() {
  LoadProcessGift();
  LoadWeeklyGift();
  LoadDailyGift();
}

void GiftsManager::CheckNewDay(const Action& callBack) {
  const std::optional<DateTime> due = nextDay.Find();
  if (due && DateTime::Now() < *due) return;
  // Stored before the callback runs, so the next check finds a date in the future and the day
  // rolls over once. It is counted from today and not from the old date, so three days away still
  // make one call.
  nextDay.Set(DateTime::Today().AddDays(1));
  if (!due) return;
  Log::Info("new day");
  Call(callBack);
}

void GiftsManager::RollOver() {
  ActionEvent::OnResetAllQuest();
  ResetDailyGift();
  UpdateProcess();
  UpdateDayNumber();
  PlayerData::ResetNumberAdsRewarded();
  PlayerData::ResetBigEffortTime();
}

void GiftsManager::LoadProcessGift() {
  userProcessGift = LoadOrCreateRecord<UserProcessGiftTwoDay>(Const::KEY_SAVE_PROCESS);
}

void GiftsManager::SaveProcessGift() { SaveRecord(Const::KEY_SAVE_PROCESS, userProcessGift); }

void GiftsManager::OpenGiftBox(int index) {
  userProcessGift.OpenGiftBox(index);
  SaveProcessGift();
}

// Clears the marks but leaves TotalDay and CountDay alone. A new cycle also needs UpdateCountDay:
// at TotalDay 11 with CountDay still 0, all five boxes would count as due at once.
void GiftsManager::ResetProcess() {
  userProcessGift.ResetProcess();
  SaveProcessGift();
}

void GiftsManager::UpdateProcess() {
  userProcessGift.UpdateProcess();
  SaveProcessGift();
}

void GiftsManager::UpdateMaxProcess(int value) {
  userProcessGift.UpdateMaxProcess(value);
  SaveProcessGift();
}

void GiftsManager::UpdateCountDay() {
  userProcessGift.UpdateCountDay();
  SaveProcessGift();
}

void GiftsManager::LoadWeeklyGift() {
  userWeeklyGift = LoadOrCreateRecord<UserWeeklyGiftData>(Const::KEY_SAVE_GIFT_DAY);
  // A stored day outside 0 to 6 starts a new week here in memory; the next save writes it.
  userWeeklyGift.CheckDayNumber();
}

void GiftsManager::SaveWeeklyGift() { SaveRecord(Const::KEY_SAVE_GIFT_DAY, userWeeklyGift); }

void GiftsManager::ClaimGiftDayInWeek(int index) {
  userWeeklyGift.ClaimGiftDay(index);
  SaveWeeklyGift();
}

void GiftsManager::UpdateDayNumber() {
  userWeeklyGift.UpdateDayNumber();
  SaveWeeklyGift();
}

void GiftsManager::LoadDailyGift() {
  dailyGiftData = LoadOrCreateRecord<DailyGiftData>(Const::KEY_SAVE_DAILY_GIFT);
  const std::vector<int> allKinds = DailyGiftData().GiftNumbers;
  // The numbers are later used as GiftType values, so a list with a repeated or unknown kind is
  // replaced by the default order. The claim marks are kept.
  if (std::ranges::is_permutation(dailyGiftData.GiftNumbers, allKinds)) return;
  Log::Warning("The stored contents of the daily boxes make no sense");
  dailyGiftData.GiftNumbers = allKinds;
}

void GiftsManager::SaveDailyGift() { SaveRecord(Const::KEY_SAVE_DAILY_GIFT, dailyGiftData); }

void GiftsManager::ClaimGiftDay(int index) {
  dailyGiftData.dataGift[index] = true;
  SaveDailyGift();
}

void GiftsManager::ResetDailyGift() {
  dailyGiftData.dataGift = Unclaimed(0, DailyGiftData::kBoxes);
  SaveDailyGift();
}

}  // namespace roost
