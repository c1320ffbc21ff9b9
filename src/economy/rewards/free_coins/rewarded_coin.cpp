/*
 * Plays the shop's free coin video and, in the video's callback, records the coins as owed, hides
 * the offer popup and pays.
 */
#include "economy/rewards/free_coins/rewarded_coin.h"

#include "economy/balances/currency_controller.h"
#include "economy/rewards/free_coins/popup_get_coin_free.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "services/ads/rewarded_video.h"

namespace roost {

ROOST_COMPONENT(RewardedCoin);

void RewardedCoin::Bind(Binder& bind) {
  bind.Handler("OnClickRewardedCoin", &RewardedCoin::OnClickRewardedCoin);
}

void RewardedCoin::CountVideo(int coins) {
  ActionEvent::OnUpdateQuest("WatchAds", 1);
  ActionEvent::OnUpdateAchiviement("Big Earner", coins);
}

void RewardedCoin::OnClickRewardedCoin(int value) {
  RewardedVideo::Play(*this, AdLocation::InShopFreeCoin, [value] {
    // The capture records the debt while the lambda is being built, so the coins are on record
    // before the popup starts to hide.
    const auto pay = [debt = OwedRewards::Record({REWARDGAINTYPE::Coins, value})] {
      CurrencyController::InitCoin(debt);
      ActionEvent::OnExitAllPopup(ButtonType::Play);
      CountVideo(debt.goods.value);
    };
    PopupGetCoinFree* popup = PopupGetCoinFree::Find();
    // With no popup to hide, the payment runs at once.
    popup ? popup->Hide(pay) : pay();
  });
}

}  // namespace roost
