/*
 * Moves coins in and out of the stored balance and keeps the strip of balance bars in step with
 * it. Earning and spending are static: they write `PlayerData` first and then look for a strip,
 * whose label counts from the old balance or refreshes. A new grant through `InitCoin` is recorded
 * in `OwedRewards`, flies to the bar, and is credited after `kCreditDelay` by `Pay`, which comes
 * back here through `CreditBalance` and `EarnCoin`. The strip itself is shown, moved and layered
 * through `ActionEvent` subscriptions made in `OnCreate`.
 */
#include "economy/balances/currency_controller.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/coin_fan.h"
#include "economy/balances/live.h"
#include "economy/balances/small_balance.h"
#include "economy/offers/lives/popup_live_refill.h"
#include "economy/store/popup_shop_item.h"
#include "framework/action_event.h"
#include "framework/toasts/my_toast.h"
#include "framework/toasts/noti.h"
#include "platform/animation/tweens.h"
#include "platform/layout/binder.h"
#include "platform/outside/network.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"

namespace roost {
namespace {

constexpr float kSlideFromX = 200;
constexpr float kSlideTime = 0.5;
constexpr float kFadeTime = 1;
constexpr int kRaisedOrder = 5;
constexpr int kBottomBarOrderInShop = 98;

}  // namespace

ROOST_COMPONENT(CurrencyController);

void CurrencyController::Bind(Binder& bind) {
  // `OnCreate` dereferences several of these fields, so they have to be bound before it runs.
  bind.Field("coinTxt", _coinTxt.label);
  bind.Field("coinFan", _coinFan);
  bind.Field("bgWithoutPopup", _bgWithoutPopup);
  bind.Field("bgWithPopup", _bgWithPopup);
  bind.Field("coinBalanceObj", _coinBalanceObj);
  bind.Field("candyObj", _candyObj);
  bind.Field("liveBalanceObj", _liveBalanceObj);
  bind.Field("balanceAdTicket", _balanceAdTicket);
  bind.Field("canVasBallance", _canVasBallance);
  bind.Field("balanceCoinTrans", _balanceCoinTrans);
  bind.Field("valueTemplate", _valueTemplate);
  bind.Handler("OnclickBuyCoin", OnclickBuyCoin);
  bind.Handler("OnClickBalanceLive", &CurrencyController::OnClickBalanceLive);
}

void CurrencyController::OnCreate() {
  SingletonComponent::OnCreate();
  // Read before anything moves the strip, because `MoveInBalanceCoin` slides back to this
  // position.
  _restX = _balanceCoinTrans->GetNode().anchoredPosition.x;
  _coinTxt.Refresh();

  // The inner lambda captures `bar` by value, so the handler does not depend on a parameter that
  // is gone once `shows` returns.
  const auto shows = [](Ref<Node> bar) { return [bar](bool value) { bar->SetActive(value); }; };
  ActionEvent::OnDisplayBalanceCoin.Subscribe(this, shows(_coinBalanceObj));
  ActionEvent::OnDisplayBalanceLive.Subscribe(this, shows(_liveBalanceObj));
  ActionEvent::OnDisplayBalanceCandy.Subscribe(this, shows(_candyObj));
  ActionEvent::OnActiveBalanceG.Subscribe(this, &CurrencyController::ActiveAllBalance);
  ActionEvent::OnUpdateBGBlanceCoin.Subscribe(this, &CurrencyController::SetBGBalanceCoin);
  ActionEvent::OnMoveBalance.Subscribe(this, &CurrencyController::OnMoveBalance);
  ActionEvent::OnSetLayerCanvasBallance.Subscribe(this, &CurrencyController::OnSetCanvasBallance);
  OnDisplayNewAdTicket.Subscribe(this, &CurrencyController::ShowNewAdTicketAdded);
}

int CurrencyController::GetCoinNumber() { return PlayerData::TotalCoin.Get(); }

void CurrencyController::EarnCoin(int coins) {
  // Read before the balance changes: the label needs the old number to count from.
  const int before = GetCoinNumber();
  PlayerData::TotalCoin.Add(coins);
  PlayerData::CountTotalCoinEarned.Add(coins);
  UserData::AddGoldEarn(coins, true);
  if (CurrencyController* strip = Find()) strip->_coinTxt.CountFrom(before);
}

// Changes the balance and the spending totals but leaves the label alone, so each caller can
// choose between a count and an instant refresh.
void CurrencyController::TakeCoins(int coins) {
  PlayAudioGetCoin();
  PlayerData::TotalCoin.Add(-coins);
  PlayerData::CountTotalCoinSpend.Add(coins);
  UserData::AddGoldSpend(coins, true);
}

void CurrencyController::SpendCoin(int coins) {
  const int before = GetCoinNumber();
  TakeCoins(coins);
  if (CurrencyController* strip = Find()) strip->_coinTxt.CountFrom(before);
}

void CurrencyController::SpendCoinToPurchaseBooster(int coins) {
  TakeCoins(coins);
  // The refresh also kills a running count, which would otherwise go on writing its own numbers
  // over the new balance.
  GetCoin();
}

void CurrencyController::InitCoin(int coins) {
  // The debt is on record before the animation starts, so an interruption in between leaves
  // something for `SettleAll` to pay.
  InitCoin(OwedRewards::Record({REWARDGAINTYPE::Coins, coins}));
}

void CurrencyController::InitCoin(const Debt& debt) {
  CurrencyController* strip = Find();
  // With no active strip there is nothing to animate, so the coins are credited at once.
  if (!strip || !strip->IsActive()) return OwedRewards::Pay(debt);
  strip->_coinFan->Play(debt.goods.value);
  // The callback holds its own copy of the debt. If `SettleAll` has paid it before the delay is
  // over, `Pay` no longer finds the entry and credits nothing, though the sound still plays.
  strip->After(kCreditDelay, [debt] {
    OwedRewards::Pay(debt);
    PlayAudioGetCoin();
  });
}

void CurrencyController::ResetCoin() {
  if (CurrencyController* strip = Find()) strip->_coinFan->ResetCoin();
}

void CurrencyController::GetCoin() {
  if (CurrencyController* strip = Find()) strip->_coinTxt.Refresh();
}

void CurrencyController::UpdateCoin(int target) {
  if (CurrencyController* strip = Find()) strip->_coinTxt.CountTo(target);
}

void CurrencyController::PlayAudioGetCoin() {
  SoundManager::Instance().PlaySfxOverride("Detach Coin");
}

void CurrencyController::PlayAudioCollectCoin() {
  SoundManager::Instance().PlaySfxOverride("Spawn Coin");
}

void CurrencyController::SetBGBalanceCoin(bool withPopup) {
  _bgWithPopup->SetActive(withPopup);
  _bgWithoutPopup->SetActive(!withPopup);
}

void CurrencyController::SetPosBalance() {
  // `exchange` returns the old flag while setting it, so a later call cannot bring back a strip
  // that was hidden on purpose.
  if (!std::exchange(_wasPlaced, true)) ActiveAllBalance(true);
}

void CurrencyController::OnMoveBalance(float delay) {
  // The jump aside comes first, so that the slide in starts from `kSlideFromX` wherever the strip
  // was.
  MoveOutBalanceCoin(true);
  MoveInBalanceCoin(delay);
}

void CurrencyController::MoveOutBalanceCoin(bool early) {
  // A slide still running would fight over the same x position with whatever is set below.
  _slide.Kill();
  Node& strip = _balanceCoinTrans->GetNode();
  if (early) {
    strip.anchoredPosition.x = kSlideFromX;
  } else {
    _slide = Tweens::AnchorPosX(strip, kSlideFromX, kSlideTime).SetEase(Ease::InBack);
  }
}

void CurrencyController::MoveInBalanceCoin(float delay) {
  _slide.Kill();
  _fade.Kill();
  Node& strip = _balanceCoinTrans->GetNode();
  // Cleared at once rather than with the delayed fade, so the strip stays invisible while it
  // waits. With a delay of 0.3 the slide ends at 0.8 seconds and the fade at 1.3.
  _balanceCoinTrans->alpha = 0;
  _fade = Tweens::Fade(_balanceCoinTrans, 1, kFadeTime).SetDelay(delay);
  _slide = Tweens::AnchorPosX(strip, _restX, kSlideTime).SetEase(Ease::OutBack).SetDelay(delay);
}

void CurrencyController::OnSetCanvasBallance(bool raised) {
  _canVasBallance->layer = raised ? Layer::Raised : Layer::Screen;
  _canVasBallance->order = raised ? kRaisedOrder : 0;
}

void CurrencyController::ShowNewAdTicketAdded(int tickets) {
  // Played before the check below, so the purchase is heard even where the ticket bar is hidden.
  SoundManager::Instance().PlaySfxRewind("PopupClaimGift");
  // Under a hidden bar the number would wait, and show up whenever the bar next does.
  if (!_balanceAdTicket->IsActive()) return;
  auto& toast = _valueTemplate.Instantiate<MyToast>(*_balanceAdTicket);
  toast.SetPosition();
  toast.ShowMessHome(Format("+{0}", tickets));
}

void CurrencyController::OnclickBuyCoin() {
  if (!Network::IsReachable())
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_no_internet"));
  if (!CanOpenFromBalance()) return;
  ActionEvent::OnSetLayerCanvas(kBottomBarOrderInShop);
  // Reaches `ActiveAllBalance` through the event and hides the whole strip while the shop opens.
  ActionEvent::OnActiveBalanceG(false);
  PopupShopItem::Instance().Show();
  ResetCoin();
}

void CurrencyController::OnClickBalanceLive() {
  const Live& live = DataManager::Live();
  // Infinite lives count as full here, even when the number underneath is below the maximum.
  if (live.IsFullLive() || live.IsInfinityLive()) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_lives_full"));
  }
  PopupLiveRefill::Instance().Open();
}

}  // namespace roost
