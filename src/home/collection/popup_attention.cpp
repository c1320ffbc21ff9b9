/*
 * Pays a first-meeting reward for one card, which Show stores for the claim to use. Both paying
 * buttons end in PayAndHide, which marks the bird as met, records the coins as owed and hands the
 * debt over on hiding. Close goes past that method, so it neither pays nor marks the bird.
 */
#include "home/collection/popup_attention.h"

#include "data/config/app_config.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "home/collection/bird_skin_manager.h"
#include "home/collection/item_skin_bird.h"
#include "home/collection/popup_profile.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr float kClaimShare = 0.2F;
constexpr int kVideoRate = 2;

}  // namespace

ROOST_COMPONENT(PopupAttention);

void PopupAttention::Bind(Binder& bind) {
  bind.Field("text", _text);
  bind.Handler("JustClaim", &PopupAttention::JustClaim);
  bind.Handler("WatchAds", &PopupAttention::WatchAds);
  bind.Handler("Close", &PopupAttention::Close);
}

int PopupAttention::baseCoinValue() { return AppConfig::Instance().BaseCoinValue; }

int PopupAttention::ClaimAmount() {
  // The cast drops the fraction: a base of 52 gives 10.4, which pays 10.
  return static_cast<int>(static_cast<float>(baseCoinValue()) * kClaimShare);
}

int PopupAttention::VideoAmount() { return kVideoRate * baseCoinValue(); }

void PopupAttention::OnFirstActive() { _text->SetText(Format("<sprite=0>X{0}", VideoAmount())); }

void PopupAttention::ShowSample() {
  PopupProfile* profile = PopupProfile::Find();
  if (profile && !profile->itemSkinBird.empty() && profile->itemSkinBird.front()) {
    return Show(*profile->itemSkinBird.front());
  }
  BasePopup::Show();
}

void PopupAttention::Show(ItemSkinBird& data) {
  _data = &data;
  BasePopup::Show();
}

void PopupAttention::Init(ItemSkinBird* data) {
  // With no card set, as a sample may be shown, the marking is skipped but the coins are still
  // paid.
  if (!data) return;
  data->NotiObj().SetActive(false);
  if (PopupProfile* profile = PopupProfile::Find()) profile->FirstMeetingObj().SetActive(false);
  BirdSkinManager::OnClickBirdUnlocked(data->indexs);
}

void PopupAttention::PayAndHide(int coins, CoinLocation source) {
  Init(_data.Get());
  // Recorded before the hide begins, so the debt exists while the popup is still leaving; the
  // callback needs only its own copy.
  const Debt debt = OwedRewards::Record({REWARDGAINTYPE::Coins, coins}, source);
  Hide([debt] { CurrencyController::InitCoin(debt); });
}

void PopupAttention::JustClaim() {
  if (IsGone()) return;
  PayAndHide(ClaimAmount(), CoinLocation::InBirdFirstMeeting);
}

void PopupAttention::WatchAds() {
  if (IsGone()) return;
  RewardedVideo::Play(*this, AdLocation::InBirdFirstMeeting, [this] {
    // The popup may have closed while the video ran, and then nothing is paid.
    if (!IsGone()) PayAndHide(VideoAmount(), CoinLocation::InBirdFirstMeetingVideo);
  });
}

}  // namespace roost
