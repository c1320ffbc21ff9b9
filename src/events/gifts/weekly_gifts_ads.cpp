/*
 * Offers an amount of coins once, either plain or multiplied for a video. The Show variants store
 * the amount before the popup opens, OnFirstActive prints both offers from it, and both buttons
 * end in Pay.
 */
#include "events/gifts/weekly_gifts_ads.h"

#include "economy/balances/currency_controller.h"
#include "events/gifts/day_gift_process.h"
#include "events/gifts/popup_weekly_gifts.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

constexpr int kSampleCoins = 10;

}  // namespace

ROOST_COMPONENT(WeeklyGiftsAds);

void WeeklyGiftsAds::Bind(Binder& bind) {
  bind.Field("def_coin", def_coin);
  bind.Field("ads_coin", ads_coin);
  bind.Handler("JustClaim", &WeeklyGiftsAds::JustClaim);
  bind.Handler("ClaimCoinAds", &WeeklyGiftsAds::ClaimCoinAds);
}

void WeeklyGiftsAds::Show(DayGiftProcess& box, int coins) {
  giftProcess = box;
  _index = box.index;
  value = coins;
  Show();
}

void WeeklyGiftsAds::ShowSample() {
  // No box is set here, so in a popup that was given none, Pay gives the coins and marks nothing
  // opened. The offers read X10 and X100.
  value = kSampleCoins;
  Show();
}

void WeeklyGiftsAds::OnFirstActive() {
  def_coin->SetText(Format("X{0}", value));
  ads_coin->SetText(Format("X{0}", value * kVideoTimes));
}

void WeeklyGiftsAds::JustClaim() { Pay(value); }

void WeeklyGiftsAds::ClaimCoinAds() {
  if (_paid) return;
  RewardedVideo::Play(*this, AdLocation::InShopFreeCoin, [this] { Pay(value * kVideoTimes); });
}

void WeeklyGiftsAds::Pay(int coins) {
  // Tests and sets the flag in one step: a video that finishes after JustClaim finds it set and
  // pays nothing more.
  if (std::exchange(_paid, true)) return;
  CurrencyController::InitCoin(coins);
  if (giftProcess) PopupWeeklyGifts::OpenProcess(_index);
  // The box is captured by itself, so the callback needs nothing from the popup that is being
  // hidden.
  Hide([box = giftProcess] {
    if (box) box->ShowOpened();
  });
}

}  // namespace roost
