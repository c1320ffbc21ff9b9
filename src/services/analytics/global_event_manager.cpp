/*
 * Listens to the player's counters and sends an analytics event for each change, some with a
 * numbered copy or a user property. `OnCreate` makes the subscriptions; from then on a counter's
 * change runs a handler that reads the current totals together with what callers handed over
 * beforehand, such as `TimePlay`, `PackName` or the coin and booster parameters. Those values must
 * therefore be set before the counter moves. Skins, buildings and profile answers are reported by
 * direct calls instead. Everything leaves through `Send` and `SetProperty`, which raise the two
 * static events.
 */
#include "services/analytics/global_event_manager.h"

#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "services/analytics/milestones.h"
#include "services/attribution/adjust_manager.h"

namespace roost {

ROOST_COMPONENT(GlobalEventManager);

namespace {

using enum FirebaseEvent;

constexpr int kSkinsPerReport = 5;
constexpr std::string_view kUnlockCount = "unlock_count_{0}";

// The balance is derived from the lifetime totals: 120 earned and 50 spent give 70.
int CoinBalance() {
  return PlayerData::CountTotalCoinEarned.Get() - PlayerData::CountTotalCoinSpend.Get();
}

int BoosterBalance() {
  return PlayerData::CountTotalBoosterEarned.Get() - PlayerData::CountTotalBoosterSpend.Get();
}

}  // namespace

void GlobalEventManager::UpdateCoinParams(int coinAmount, CoinLocation coinLocation) {
  // The frame goes along so that a spend can be matched only with a hand-over made in the same
  // frame.
  _coins.HandOver({coinAmount, coinLocation}, Time::Frame());
}

// Unlike the coin hand-over, this one is not used up: it stays until the next call, and earning
// and spending share it.
void GlobalEventManager::UpdateBoosterParams(int boosterAmount, BoosterLocation boosterLocation) {
  _boosterAmount = boosterAmount;
  _boosterLocation = boosterLocation;
}

void GlobalEventManager::OnTrackSkinView(const std::string& name) {
  Send(skin_view, {{"skin_name", name}});
}

void GlobalEventManager::OnTrackSkinUnlock(const std::string& name) {
  Send(skin_unlock, {{"skin_name", name}});
  // The count is raised before it is read, so it includes this skin. The property is then set at
  // 1, 5, 10, 15 and so on, while the event goes out for every unlock.
  UserData::UpdateUnlockSkinCount(true);
  const int count = UserData::Performance.UnlockSkinCount;
  if (count == 1 || count % kSkinsPerReport == 0) {
    SetProperty(UserProperty::user_skin_unlock, Format(kUnlockCount, count));
  }
}

void GlobalEventManager::OnTrackBuildingTask() { Send(building_task); }

void GlobalEventManager::OnTrackBuildingUnlock() {
  Send(building_unlock);
  UserData::UpdateUnlockBuildingCount(true);
  const int count = UserData::Performance.UnlockBuildingCount;
  if (count > 0) SetProperty(UserProperty::user_building_unlock, Format(kUnlockCount, count));
}

// Sends the answer twice: question `q1` with answer `a` gives `player_q1` with the answer as a
// parameter, and `player_q1_a` with none.
void GlobalEventManager::OnTrackPlayerProfile(const std::string& question,
                                              const std::string& answer) {
  Send(Format("{0}_{1}", player, question), {{"answer", answer}});
  Send(Format("{0}_{1}_{2}", player, question, answer));
}

bool GlobalEventManager::IsTrackedLevel() {
  return Milestones::kLevels.Includes(PlayerData::HighestLevel.Get());
}

bool GlobalEventManager::IsTrackedAmount(int amount) {
  return Milestones::kAmounts.Includes(amount);
}

Analytics::Parameters GlobalEventManager::BasicParameters(const Analytics::Parameters& more) {
  Analytics::Parameters parameters{{"on_login_day", PlayerData::GameLoginDay.Get()},
                                   {"level", PlayerData::HighestLevel.Get()}};
  // The caller's parameters go after the two common ones, in their own order, and a name used
  // twice is not merged.
  parameters.insert(parameters.end(), more.begin(), more.end());
  return parameters;
}

void GlobalEventManager::OnCreate() {
  SingletonComponent::OnCreate();
  FollowProgress();
  FollowBalances();
  FollowPurchases();
  FollowAds();
  FollowApp();
}

void GlobalEventManager::Send(std::string_view name, const Analytics::Parameters& parameters) {
  EvtSendEvent(std::string(name), parameters);
}

void GlobalEventManager::Send(FirebaseEvent event, const Analytics::Parameters& parameters) {
  Send(EnumName(event), parameters);
}

// The number becomes part of the event's name: `level_win` with 10 is sent as `level_win_10`.
void GlobalEventManager::SendCopy(FirebaseEvent event, int number,
                                  const Analytics::Parameters& parameters) {
  Send(Format("{0}_{1}", event, number), parameters);
}

void GlobalEventManager::SetProperty(UserProperty property, const std::string& value) {
  EvtUpdateUserProperties(std::string(EnumName(property)), value);
}

void GlobalEventManager::FollowProgress() {
  PlayerData::EvtGameLoginDayChange.Subscribe(this, &GlobalEventManager::OnTrackGameLoginDay);
  PlayerData::EvtTotalPlayChange.Subscribe(this, &GlobalEventManager::OnTrackLevelPlay);
  PlayerData::EvtTotalWinChange.Subscribe(this, [this] { TrackLevelEnd(level_win); });
  PlayerData::EvtTotalLoseChange.Subscribe(this, [this] { TrackLevelEnd(level_lose); });
}

void GlobalEventManager::FollowBalances() {
  // The tracker must start from the present totals, before the first change is heard. With 500
  // coins already earned, a gain of 20 then reports 20 and not 520.
  _coins = {PlayerData::CountTotalCoinEarned.Get(), PlayerData::CountTotalCoinSpend.Get()};
  PlayerData::EvtTotalCoinEarnedChange.Subscribe(this, [this] {
    TrackCoins(coin_earned, UserProperty::total_earn,
               _coins.Earned(PlayerData::CountTotalCoinEarned.Get()));
  });
  PlayerData::EvtTotalCoinSpendChange.Subscribe(this, [this] {
    TrackCoins(coin_spend, UserProperty::total_spent,
               _coins.Spent(PlayerData::CountTotalCoinSpend.Get(), Time::Frame()));
  });
  PlayerData::EvtTotalBoosterEarnedChange.Subscribe(this,
                                                    [this] { TrackBoosters(booster_earned); });
  PlayerData::EvtTotalBoosterSpendChange.Subscribe(this, [this] { TrackBoosters(booster_spend); });
}

void GlobalEventManager::FollowPurchases() {
  PlayerData::EvtTotalIAPViewed.Subscribe(this, [this] { Send(iap_viewed, PackParameters()); });
  PlayerData::EvtTotalIAPClicked.Subscribe(this, [this] { Send(iap_clicked, PackParameters()); });
  PlayerData::EvtTotalIAPFailed.Subscribe(this, [this] { Send(iap_failed, PackParameters()); });
  PlayerData::EvtTotalIAPPurchased.Subscribe(this, &GlobalEventManager::OnTrackIAPPurchased);
}

void GlobalEventManager::FollowApp() {
  // Builds one handler for each event. The inner lambda copies `event`, since it is called long
  // after this one has returned.
  const auto withScene = [](FirebaseEvent event) {
    return [event](const std::string& scene) {
      Send(event, {{"on_login_day", PlayerData::GameLoginDay.Get()}, {"scene", scene}});
    };
  };
  PlayerData::EvtAppPause.Subscribe(this, withScene(app_pause));
  PlayerData::EvtAppQuit.Subscribe(this, withScene(app_quit));
  PlayerData::EvtButtonClick.Subscribe(this, [](const std::string& location) {
    Send(button_click, {{"button_location", location}});
  });
}

void GlobalEventManager::OnTrackGameLoginDay() {
  const int day = PlayerData::GameLoginDay.Get();
  // Only the numbered event is sent, so day 3 gives `game_login_day_3` and no plain
  // `game_login_day`.
  SendCopy(game_login_day, day, {});
  SetProperty(UserProperty::days_playing, std::to_string(day));
}

void GlobalEventManager::OnTrackLevelPlay() {
  // Built once, so that both events and the milestone copy carry the same balances. Only
  // `level_play` has a copy.
  const Analytics::Parameters parameters = BasicParameters(
      {{"total_coin_balance", CoinBalance()}, {"total_booster_balance", BoosterBalance()}});
  Send(level_play, parameters);
  Send(level_start, parameters);
  if (IsTrackedLevel()) SendCopy(level_play, PlayerData::HighestLevel.Get(), parameters);
}

void GlobalEventManager::OnTrackIAPPurchased() {
  Analytics::Parameters parameters = PackParameters();
  parameters.emplace_back("pack_value", Format("{0}", PackValue));
  Send(iap_purchased, parameters);

  UserData::AddPurchaseCount(true);
  UserData::AddPurchaseValue(PackValue, true);
  // The payer event belongs to the first purchase alone: the flag is tested before `SetPayer` sets
  // it. The revenue event below goes out for every purchase.
  if (!UserData::Performance.IsPayer) {
    AdjustManager::OnTrackEvent(AdjustEvent::EVENT_PAYER);
    UserData::SetPayer();
  }
  AdjustManager::OnTrackRevenueEvent(AdjustEvent::EVENT_IAP_COMPLETED, PackValue, "USD");
}

// Serves wins and losses alike, with `TimePlay` and `BoosterUsage` as they stand when the counter
// changes. Only a win updates the `level_reach` property.
void GlobalEventManager::TrackLevelEnd(FirebaseEvent event) {
  const int level = PlayerData::HighestLevel.Get();
  const Analytics::Parameters parameters = BasicParameters(
      {{"time_play", TimePlay}, {"time", TimePlay}, {"booster_usage", BoosterUsage}});
  Send(event, parameters);
  if (event == level_win) SetProperty(UserProperty::level_reach, std::to_string(level));
  if (IsTrackedLevel()) SendCopy(event, level, parameters);
}

// The tracker has worked out `change` from the new total, so the balance sent beside it already
// includes these coins.
void GlobalEventManager::TrackCoins(FirebaseEvent event, UserProperty property, CoinChange change) {
  Send(event, BasicParameters({{"coin_amount", change.amount},
                               {"coin_location", EnumName(change.location)},
                               {"total_coin_balance", CoinBalance()}}));
  SetProperty(property, std::to_string(change.amount));
}

// The amount is the one handed over, not a difference of totals as with coins, so
// `UpdateBoosterParams` has to come before each change of a booster counter.
void GlobalEventManager::TrackBoosters(FirebaseEvent event) {
  Send(event, BasicParameters({{"booster_amount", _boosterAmount},
                               {"booster_location", EnumName(_boosterLocation)},
                               {"total_booster_balance", BoosterBalance()}}));
}

// The level here is one above that of `BasicParameters`: with a highest level of 4, pack events
// say 5 and level events say 4.
Analytics::Parameters GlobalEventManager::PackParameters() const {
  return {{"on_login_day", PlayerData::GameLoginDay.Get()},
          {"level", std::int64_t{PlayerData::HighestLevel.Get()} + 1},
          {"pack_name", EnumName(PackName)}};
}

}  // namespace roost
