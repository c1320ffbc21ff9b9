/*
 * Runs the free chest popup, which pays coins for opening the chest and for a watched video.
 * Refresh chooses between the claim button and a countdown. Claim plays the opening clip, whose
 * event calls PayChest; WatchVideo ends in PayVideo, which also closes the popup. _canShowAd
 * carries one fact from Claim to Close: whether an interstitial comes before the hide.
 */
#include "economy/rewards/free_coins/popup_coin_reward.h"

#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/rewards/free_coins/free_chest.h"
#include "economy/rewards/free_coins/rewarded_coin.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "platform/layout/binder.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

enum ChestClip { kClosed, kOpen, kOpening };

/// Swaps the lives and stars for the ad tickets, or back.
void ShowTicketBar(bool shown) {
  ActionEvent::OnDisplayBalanceLive(!shown);
  ActionEvent::OnDisPlayBalanceStar(!shown);
  ActionEvent::OnDisplayBalanceAdTicket(shown);
  ActionEvent::OnMoveBalance(0);
}

void GrantCoins(int coins, CoinLocation source) {
  // Records the coins as owed first and hands that record to InitCoin, with the source that tells
  // a chest from a video.
  CurrencyController::InitCoin(OwedRewards::Record({REWARDGAINTYPE::Coins, coins}, source));
}

}  // namespace

ROOST_COMPONENT(PopupCoinReward);

void PopupCoinReward::Bind(Binder& bind) {
  bind.Field("textValue", _textValue);
  bind.Field("textAdTag", _textAdTag);
  bind.Field("buttonClaim", _buttonClaim);
  bind.Field("buttonConfirm", _buttonConfirm);
  bind.Field("chestOpenEffect", _chestOpenEffect);
  bind.Field("chestAnim", _chestAnim);
  bind.Handler("Claim", &PopupCoinReward::Claim);
  bind.Handler("WatchVideo", &PopupCoinReward::WatchVideo);
  bind.Handler("Close", &PopupCoinReward::Close);
  bind.Handler("CloseOnly", &PopupCoinReward::CloseOnly);
}

void PopupCoinReward::Open() {
  // Overlapping pay-outs each offer the chest, and starting over would cut its opening short.
  if (IsShowed()) return;
  Show([] {
    IAAManager::ShowBanner(true);
    PlayerData::CountTotalAdVideoCTC.Add(1);
    ShowTicketBar(true);
    if (GlobalSetting::Scene == SCENE::HOME) ActionEvent::OnSetLayerCanvasBallance(true);
  });
  _chestAnim->SetAnimationUI(kClosed, true);
  Refresh();
}

void PopupCoinReward::Refresh() {
  _textAdTag->SetText(
      GameLanguage::Get("txt_ad_tag", PlayerData::AdsFreeCoins.Get(), PlayerData::MaxAds));
  const bool canOpen = FreeChest::CanOpenChest();
  _buttonClaim->SetActive(canOpen);
  _buttonConfirm->SetActive(!canOpen);
  // Refresh runs again after a claim, so the old countdown is stopped first. Otherwise it could go
  // on writing over the prize text, or two could share the label.
  _countdown.Stop();
  if (canOpen) {
    _textValue->SetText(Format("<sprite=0>X{0}", kChestValue));
  } else {
    _countdown = Run(CountDown());
  }
}

Steps PopupCoinReward::CountDown() {
  // Has no end of its own; Refresh and Close stop it through _countdown.
  while (true) {
    _textValue->SetText(GameLanguage::Get("txt_remaining_time") + "<br><color=#FF7600>" +
                        FreeChest::NextOpenTime() + "</color>");
    co_await Seconds(1);
  }
}

void PopupCoinReward::Claim() {
  // Lets only the first tap through. The lock is not set until PayChest, so a second tap during
  // the clip would otherwise pay again.
  if (std::exchange(_claimed, true)) return;
  _canShowAd = true;
  SoundManager::Instance().PlaySfxRewind("openbox");
  SoundManager::Instance().CollectGift();
  _chestAnim->SetAnimationUI(
      kOpening, false, 1, [this] { _chestAnim->SetAnimationUI(kOpen, true); }, "Event",
      [this] { PayChest(); });
}

void PopupCoinReward::PayChest() {
  _chestOpenEffect->SetActive(true);
  GrantCoins(kChestValue, CoinLocation::CoinReward);
  // Must come before the two calls below, as both ask CanOpenChest. In the other order the claim
  // button and the home screen's marker would still show a chest that can be opened.
  FreeChest::UpdateTimeForNextOpen();
  Refresh();
  ActionEvent::OnUpdateNotiCoinReward();
}

void PopupCoinReward::WatchVideo() {
  // The allowance is checked here but reduced only in PayVideo, so a video that does not reach its
  // reward callback is not counted by this popup.
  if (PlayerData::AdsFreeCoins.Get() <= 0)
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_out_of_move"));
  // Clears what an earlier claim set, so that the Close in PayVideo does not follow the video with
  // an interstitial.
  _canShowAd = false;
  RewardedVideo::Play(*this, AdLocation::CoinReward, [this] { PayVideo(); });
}

void PopupCoinReward::PayVideo() {
  GrantCoins(kVideoAdCoinAmount, CoinLocation::CoinRewardVideo);
  PlayerData::LimitAdsFreeCoins(1);
  RewardedCoin::CountVideo(kVideoAdCoinAmount);
  Close();
}

void PopupCoinReward::Close() {
  _countdown.Stop();
  // Built once for both ways out: it is either handed to the interstitial or run at once.
  const Action hide = Owned([this] {
    Hide([] {
      IAAManager::HideBanner(true, true);
      ShowTicketBar(false);
      ActionEvent::OnSetLayerCanvasBallance(false);
    });
  });
  // Clears the flag while reading it, so one claim leads to one interstitial at most, even if
  // Close is called again.
  if (std::exchange(_canShowAd, false)) return IAAManager::ShowInter(hide, AdLocation::CoinReward);
  hide();
}

void PopupCoinReward::CloseOnly() {
  // Unlike Close, this shows no interstitial and leaves the ticket bar and the balance layer as
  // they are.
  Hide([] { IAAManager::HideBanner(true, true); });
}

}  // namespace roost
