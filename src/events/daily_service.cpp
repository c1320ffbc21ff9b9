/*
 * Three timed resets follow one pattern: return while the stored end still lies ahead, do the
 * reset, then store a new end. The new end is counted from the current time and not from the old
 * end, so an absence of many days leads to a single reset.
 */
#include "events/daily_service.h"

#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "events/counters/event_save_bird_data_manager.h"
#include "events/counters/event_skin_chest_data_manager.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "framework/action_event.h"
#include "framework/helpers/function_common.h"

namespace roost::DailyService {
namespace {

/// The cycle that follows so small a target, or none at all, ends on the day it begins.
constexpr int kLargestOneDayTarget = 10;
constexpr int kSkinChestExtraDays = 2;

bool IsDue(const StoredDate& end) {
  const std::optional<DateTime> stored = end.Find();
  return !stored || *stored < DateTime::Now();
}

DateTime EndOfDayIn(int days) { return FunctionCommon::EndOfDay(DateTime::Now().AddDays(days)); }

void ResetDailyServices() {
  PlayerData::TodayQuestHidden.Set(0);
  PlayerData::TodayQuestTime.Set(0);
  PlayerData::TodayQuestMove.Set(0);
  PlayerData::TodayQuestClear.Set(0);
  PlayerData::ResetNumberAdsRewarded();
  PlayerData::ResetBigEffortTime();
  LuckyWheelDataManager::LuckyWheelFreeDailyCount.Set(PlayerData::MaxAds);
  UserData::ResetDailyFreeGift(true);
}

}  // namespace

void HandleDailyServiceTime() {
  if (!IsDue(kEndOfDay)) return;
  ResetDailyServices();
  kEndOfDay.Set(EndOfDayIn(0));
}

void HandleEventSaveBirdResetTime() {
  if (!IsDue(kEndOfSaveBird)) return;
  // Read before the new cycle is announced, because the length of the next cycle depends on the
  // target of the one that ends. A target of 10 adds 0 days, so the next cycle ends tonight; 11
  // adds 1 and it ends tomorrow night.
  const int endingTarget = EventSaveBirdDataManager::SaveBirdTargetAmount.Get();
  ActionEvent::OnSaveBirdProgressCreateNew();
  kEndOfSaveBird.Set(EndOfDayIn(endingTarget <= kLargestOneDayTarget ? 0 : 1));
}

void HandleEventSkinChestResetTime() {
  if (!IsDue(kEndOfSkinChest)) return;
  SkinChestConst::OnSkinChestCreated();
  // A cycle begun on a Monday ends with the Wednesday.
  kEndOfSkinChest.Set(EndOfDayIn(kSkinChestExtraDays));
}

}  // namespace roost::DailyService
