/*
 * Runs the shop popup: its two pages, its own coin counter, the free coins for a video, and the
 * ways in which a purchase is shown. Coin packs leave the shop open and fly into the counter,
 * while other packs close it first and pay out afterwards. The stored balance changes at once and
 * the counter catches up later, so code that credits or spends must note the old balance first.
 * Each way of closing goes through `CloseThen`.
 */
#include "economy/store/popup_shop_item.h"

#include "data/config/app_config.h"
#include "data/config/const.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "economy/balances/coin_fan.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/popup_tut_booster_ad_ticket.h"
#include "economy/store/delivery.h"
#include "economy/store/refusal.h"
#include "framework/action_event.h"
#include "framework/tabs/tab_button_base.h"
#include "home/screen/d_home.h"
#include "level/boosters/perk_popups.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/ui/group.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "services/ads/rewarded_video.h"

namespace roost {

namespace {

constexpr float kTopBarStartY = 120;
constexpr float kPagePause = 0.1;
constexpr float kCoinFlightTime = 1.2;
constexpr int kBottomBarOrder = 2;

}  // namespace

ROOST_COMPONENT(PopupShopItem);

PopupShopItem::PopupShopItem() : _coinNumbertext([] { return PlayerData::TotalCoin.Get(); }) {}

void PopupShopItem::Bind(Binder& bind) {
  bind.Field("coinScroll", _coinScroll);
  bind.Field("boosterScroll", _boosterScroll);
  bind.Field("tabCoins", _tabCoins);
  bind.Field("tabBooster", _tabBooster);
  bind.Field("themeDefaultObj", _themeDefaultObj);
  bind.Field("themeMoonFestivalObj", _themeMoonFestivalObj);
  bind.Field("packRemoveAdsObj", _packRemoveAdsObj);
  bind.Field("top", _top);
  bind.Field("coinFan", _coinFan);
  bind.Field("adscointext", _adscointext);
  bind.Field("valueRewardTxt", _valueRewardTxt);
  bind.Field("coinNumbertext", _coinNumbertext.label);
  bind.Field("delayTime", _delayTime);
  bind.Field("duration", _duration);
  bind.Field("value", _value);
  bind.Handler("Close", &PopupShopItem::Close);
  bind.Handler("OnClickCoins", &PopupShopItem::OnClickCoins);
  bind.Handler("OnClickBosster", &PopupShopItem::OnClickBosster);
  bind.Handler("OnClickRewardedCoin", &PopupShopItem::OnClickRewardedCoin);
  bind.Handler("ShowInforSuperMove", [] { PopupIntroSuperMove::Instance().Show(); });
  bind.Handler("ShowInforNest", [] { PopupIntroNest::Instance().Show(); });
  bind.Handler("ShowIntroRestStation", [] { PopupIntroRestStation::Instance().Show(); });
  bind.Handler("ClickOnAdTicket", [] { PopupTutBoosterAdTicket::Instance().Open(); });
}

void PopupShopItem::OnFirstActive() {
  SlideTopBarIn();
  // Chooses the opening page. It takes effect because `_currentTab` starts as `None`, which
  // differs from both pages.
  OnClickCoins();
  CheckRemoveAdsPack();
  _coinNumbertext.Refresh();
  // Shows the videos left over the limit, such as " 3/5" after the translated word.
  _adscointext->SetText(GameLanguage::Get("txt_free") +
                        Format(" {0}/{1}", PlayerData::AdsFreeCoins.Get(), PlayerData::MaxAds));
  _valueRewardTxt->SetText(std::to_string(GetRewardValue()));
  _themeDefaultObj->SetActive(!DHome::IsTimeChristMas());
  _themeMoonFestivalObj->SetActive(DHome::IsTimeChristMas());
  // Granting `remove_ads` raises this event, so the pack is checked again while the shop is still
  // open.
  ActionEvent::OnRemoveAds.Subscribe(this, &PopupShopItem::CheckRemoveAdsPack);
  // Coins that were still in flight when the shop opened land while it is up.
  PlayerData::EvtTotalCoinEarnedChange.Subscribe(this, &PopupShopItem::FollowBalance);
}

void PopupShopItem::FollowBalance() {
  // A refresh during the sequence would show the new balance before the flying coins have landed.
  if (!_coinSequence.IsRunning()) _coinNumbertext.Refresh();
}

void PopupShopItem::SlideTopBarIn() {
  Node& bar = _top->GetNode();
  // The exchange moves the bar to its start and keeps the layout's own position as the target of
  // the tween. With the default times both tweens start after 0.2 seconds and end at 0.7.
  const float restY = std::exchange(bar.anchoredPosition.y, kTopBarStartY);
  _top->alpha = 0;
  Tweens::Fade(_top, 1, _duration).SetEase(Ease::Linear).SetDelay(_delayTime);
  Tweens::AnchorPosY(bar, restY, _duration).SetEase(Ease::OutBack).SetDelay(_delayTime);
}

void PopupShopItem::ShowPage(TABPOPUP page) {
  // Choosing the page that is already up must not scroll it back or blink it. The new page is
  // stored before the tab buttons are told, so a call back for the same page would end here.
  if (std::exchange(_currentTab, page) == page) return;
  const bool isCoins = page == TABPOPUP::Coins;
  _coinScroll->SetActive(isCoins);
  _boosterScroll->SetActive(!isCoins);
  (isCoins ? _tabBooster : _tabCoins)->OnDeSelect();
  (isCoins ? _tabCoins : _tabBooster)->OnClickSelecTab();

  const Ref<ScrollView> list = isCoins ? _coinScroll : _boosterScroll;
  list->ScrollToTop();
  // The list is active but scaled to nothing for 0.1 seconds, so it appears already scrolled to
  // the top.
  list->GetNode().scale = {0, 0};
  After(kPagePause, [list] { list->GetNode().scale = {1, 1}; });
}

void PopupShopItem::CheckRemoveAdsPack() {
  _packRemoveAdsObj->SetActive(!AppConfig::IsHybrid &&
                               AppConfig::Instance().CanShowPackRemoveAds());
}

int PopupShopItem::GetRewardValue() const { return _value * AppConfig::Instance().BASE_COIN_VALUE; }

void PopupShopItem::OnClickRewardedCoin() {
  // Refused before the video starts, so the player never watches one that pays nothing.
  if (PlayerData::AdsFreeCoins.Get() <= 0) return Refuse("txt_no_ads");
  RewardedVideo::Play(*this, AdLocation::InShopFreeCoin, [this] { GrantFreeCoins(); });
}

void PopupShopItem::GrantFreeCoins() {
  const int coins = GetRewardValue();
  // The coins are handed over before the counters are told and the popup closes. Closing comes
  // last and copes with a popup that is already gone.
  Delivery({.coins = coins}, CoinLocation::ShopFreeCoin).FlyCoins();
  ActionEvent::OnExitAllPopup(ButtonType::Play);
  ActionEvent::OnUpdateBGBlanceCoin(false);
  ActionEvent::OnUpdateQuest(Const::QUEST_WATCH_ADS, 1);
  ActionEvent::OnUpdateAchiviement(Const::Big_Earner, coins);
  PlayerData::LimitAdsFreeCoins(1);
  Close();
}

void PopupShopItem::UpdateCoinTextShop(int price) {
  // Read before the spending, so that the counter starts from the old balance. With 500 coins and
  // a price of 120 it starts at 500, although 380 are stored by then.
  const int before = PlayerData::TotalCoin.Get();
  CurrencyController::SpendCoinToPurchaseBooster(price);
  _coinNumbertext.CountFrom(before);
}

void PopupShopItem::ShowCoin(int value) {
  _coinFan->Play(value);
  // The sequence has to start before the coins are credited: it needs the old balance, and
  // `FollowBalance` must find it running. With 300 coins and a pack of 500, 800 are stored at
  // once, while the counter leaves 300 only after 1.2 seconds.
  _coinSequence = Run(CountCoinsUp(PlayerData::TotalCoin.Get()));
  CurrencyController::EarnCoin(value);
}

Steps PopupShopItem::CountCoinsUp(int from) {
  co_await Seconds(kCoinFlightTime);
  CurrencyController::PlayAudioGetCoin();
  _coinNumbertext.CountFrom(from);
}

void PopupShopItem::BuyPack(const PIAPPack& pack) {
  // The delivery is built before the closing begins; only its icons and flying coins wait until
  // the shop is hidden.
  CloseThen([delivery = Delivery(pack)] {
    delivery.QueueIcons();
    ActionEvent::OnCallRewardGain();
    delivery.FlyCoins();
  });
}

void PopupShopItem::CloseThen(Action next) {
  // A video may end while a purchase is already closing the shop.
  if (IsGone()) return Call(next);
  // A count that is still waiting is dropped here. `ShowCoin` has already credited its coins, so
  // only the animation is lost.
  StopAllSteps();
  _coinFan->ResetCoin();
  Hide([next] {
    ActionEvent::OnActiveBalanceG(true);
    ActionEvent::OnSetLayerCanvas(kBottomBarOrder);
    Call(next);
  });
}

}  // namespace roost
