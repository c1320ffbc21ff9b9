/*
 * Holds the hooks and start-up work behind the static player properties. Creation mends the
 * highest level first; first activation then loads the shard balance and schedules the weekly
 * check. Hooks run after a property is set and pass the change on to the profile, the interface or
 * the bonus flag.
 */
#include "data/player/player_data.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/date_time_extensions.h"
#include "data/player/level_repair.h"
#include "economy/rewards/chests/process_gift_coin_data.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "home/screen/d_home.h"
#include "online/profile/profile_player_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kLastLevelWithoutBonus = 20;
constexpr int kDaysPerWeek = 7;
constexpr float kWeeklyCheckDelay = 1;

constexpr StoredDate kNextMonday{"nextmonday"};
constexpr StoredInt kStoredBirdShards{.key = Const::KEY_BIRD_SHARDS,
                                      .computeAbsent = DataManager::GetBirdShardsDefault};

void UseAllowance(const StoredInt& allowance, int claims) {
  // An allowance of 0 is left unwritten. Otherwise 5 with 2 claims becomes 3.
  if (allowance.Get() != 0) allowance.Set(SaturatingSubtract(allowance.Get(), claims));
}

void ResetWeeklyValues() {
  PlayerData::WeeklyScore.Set(0);
  PlayerData::HighlesLevelWeekly.Set(0);
  Log::Error("Reset weeky rank");
}

}  // namespace

ROOST_COMPONENT(PlayerData);

AdLocation detail::LastAdLocation() { return GlobalSetting::AdLocation; }

void PlayerData::OnCreate() {
  SingletonComponent::OnCreate();
  LevelRepair::RepairHighestLevel();
}

void PlayerData::OnFirstActive() {
  ResetStartWeek();
  // Until this runs the in-memory balance is 0, and UpdateBirdShards adds to that balance, so
  // loading has to come first.
  BirdShards = kStoredBirdShards.Get();
}

int PlayerData::InitialCoin() { return AppConfig::Instance().InitialCoin; }

int PlayerData::CurrentChestIndex() { return ProcessValueMax.Get(); }

bool PlayerData::IsChestIndex(int index) {
  return index >= 0 && index < ProcessGiftCoinData::Instance().MaxProcess();
}

void PlayerData::OnHighestLevelSet() {
  // The profile manager may not exist yet, for instance while the level is being mended at
  // creation, so a null result skips the update.
  if (auto* profile = ProfilePlayerManager::Find()) profile->UpdateHighLevel(HighestLevel.Get());
}

void PlayerData::OnTotalFirstWinSet() {
  if (auto* profile = ProfilePlayerManager::Find())
    profile->UpdateLevelFirstWinProfile(TotalFirstWin.Get());
}

void PlayerData::OnTotalCoinSet() { ActionEvent::OnShowMyBirdNotiIcon(); }

void PlayerData::OnAdTicketSet() { ActionEvent::AdTicketChanged(); }

void PlayerData::OnChestProgressSet() {
  if (ProcessCurrentValue.Get() == 0 && HighestLevel.Get() > kLastLevelWithoutBonus) {
    IsLevelBonus.Set(true);
  }
}

void PlayerData::UpdateBirdShards(int amount) { SetBirdShards(SaturatingAdd(BirdShards, amount)); }

void PlayerData::SetBirdShards(int balance) {
  kStoredBirdShards.Set(balance);
  // Read back rather than copied from the argument, so memory matches what the store returns.
  BirdShards = kStoredBirdShards.Get();
}

void PlayerData::UpdateCandyChristMas(int amount) {
  if (!DHome::IsTimeChristMas()) return;
  CandyChristMas.Add(amount);
}

void PlayerData::SetIsHintedFirst(bool value) {
  // Once the flag is true further calls write nothing, so passing false cannot clear it.
  if (!IsHintedFirst.Get()) IsHintedFirst.Set(value);
}

void PlayerData::LimitAdsFreeCoins(int claims) { UseAllowance(AdsFreeCoins, claims); }
void PlayerData::LimitAdsMoreLive(int claims) { UseAllowance(AdsMoreLive, claims); }
void PlayerData::LimitBigEffortTime(int claims) { UseAllowance(BigEffortTime, claims); }

void PlayerData::ResetNumberAdsRewarded() {
  AdsFreeCoins.Set(MaxAds);
  AdsMoreLive.Set(MaxAds);
}

// The stored date is the Monday from which the next reset is due. If it is Monday the 8th, a check
// on Sunday the 7th finds the week's start on the 1st and returns. A check on Wednesday the 17th
// finds the 15th, calls back once despite the skipped week, and stores the 22nd.
void PlayerData::WeekyCheck(const Action& onNewWeek) {
  const DateTime monday = DateTimeExtensions::StartOfWeek(DateTime::Now(), Weekday::Monday);
  const std::optional<DateTime> due = kNextMonday.Find();
  if (due && monday < *due) return;
  // With no stored date this is the first check: it only records the next Monday and resets
  // nothing.
  if (due) Call(onNewWeek);
  kNextMonday.Set(monday.AddDays(kDaysPerWeek));
}

void PlayerData::ResetStartWeek() {
  After(kWeeklyCheckDelay, [] { WeekyCheck(ResetWeeklyValues); });
}

}  // namespace roost
