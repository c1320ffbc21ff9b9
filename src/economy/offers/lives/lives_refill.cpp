/*
 * Offers a refill for coins or for a video, and a countdown to the next life. Both deals check for
 * full lives before anything is charged.
 */
#include "economy/offers/lives/lives_refill.h"

#include "data/config/app_config.h"
#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/live.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "economy/store/refusal.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost::LivesRefill {
namespace {

// True means that the player has already been told, so the caller just returns.
bool RefuseIfFull() {
  const bool isFull = DataManager::Live().IsFullLive();
  if (isFull) Refuse("txt_lives_full");
  return isFull;
}

}  // namespace

Steps CountDown(Ref<Label> lives, Ref<Label> time) {
  if (DataManager::Live().IsFullLive()) {
    time->SetText("00:00");
    lives->SetKey("txt_full");
    co_return;
  }
  // Never ends by itself, even if the lives fill up later; whoever runs the steps has to stop
  // them.
  while (true) {
    time->SetText(DataManager::Live().RealTimeLive());
    lives->SetText(std::to_string(DataManager::Live().CurrentLive()));
    co_await Seconds(1);
  }
}

std::optional<int> BuyForCoins(std::string_view openFrom) {
  if (RefuseIfFull()) return std::nullopt;
  const int price = AppConfig::Instance().LiveRefillPrice;
  if (PlayerData::TotalCoin.Get() < price) {
    PopupNonStopPlaying::Instance().Show(openFrom);
    return std::nullopt;
  }
  CurrencyController::SpendCoin(price);
  Live& lives = DataManager::Live();
  // Tops up to the maximum: with 2 lives of 5, it adds and returns 3.
  const int missing = lives.MaxLive() - lives.CurrentLive();
  lives.UpdateNumLive(missing);
  return missing;
}

void WatchVideo(Component& owner, std::string_view noneLeftKey, Action onEarned) {
  if (RefuseIfFull()) return;
  if (PlayerData::AdsMoreLive.Get() <= 0) return Refuse(noneLeftKey);
  // The day's allowance is charged in the callback, together with the life, so a video that earns
  // nothing costs nothing.
  RewardedVideo::Play(owner, AdLocation::MoreLive, [onEarned] {
    PlayerData::LimitAdsMoreLive(1);
    DataManager::Live().UpdateNumLive(1);
    Call(onEarned);
  });
}

}  // namespace roost::LivesRefill
