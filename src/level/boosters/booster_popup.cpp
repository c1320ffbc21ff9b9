/*
 * Shows a booster's offer in one of three views and turns coins, a watched video or an ad ticket
 * into stock. Each way of paying ends in `Grant`, which adds the boosters, saves, reports the
 * achievement and closes the popup. Whatever differs between boosters comes from `_offer`. During
 * a level the popup also brings up the balances once it is shown, and `OnHide` takes them away, so
 * closing has to go through there.
 */
#include "level/boosters/booster_popup.h"

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "economy/offers/popup_non_stop_playing.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "level/boosters/booster_manager.h"
#include "level/boosters/booster_offer.h"
#include "level/boosters/boosters.h"
#include "online/backend/play_fab_manager.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "services/ads/rewarded_video.h"

namespace roost {
namespace {

/// One in this many who decline an extra branch are offered a free one.
constexpr int kGiftAwayOdds = 5;

void MaybeOfferBranch() {
  if (Random::Range(0, kGiftAwayOdds) != 0) return;
  PopupGiftAway::Instance().Open(EnumGiftAwayType::BoosterBranch, AdLocation::GiftBoosterBranch,
                                 false, POPUP::NONE, false);
}

}  // namespace

// Throws for a type without an offer, so no popup can exist without its terms.
BoosterPopup::BoosterPopup(BoosterType type) : _offer(BoosterOffer::Of(type)) {}

void BoosterPopup::Bind(Binder& bind) {
  bind.Field("titleTxt", _titleTxt);
  bind.Field("textAmount", _textAmount);
  bind.Field("smallPriceTxt", _smallPriceTxt);
  bind.Field("largePriceTxt", _largePriceTxt);
  bind.Field("closeButtonObj", _closeButtonObj);
  bind.Field("objButtonContinue", _objButtonContinue);
  bind.Field("objButtonClose", _objButtonClose);
  bind.Field("objButtons", _objButtons);
  bind.Handler("Close", &BoosterPopup::Close);
  bind.Handler("CloseWithCallback", &BoosterPopup::CloseWithCallback);
  bind.Handler("Purchase", &BoosterPopup::Purchase);
  bind.Handler("WatchAd", &BoosterPopup::WatchAd);
  bind.Handler("OnClickContinue", &BoosterPopup::OnClickContinue);
  if (_offer.takesTickets) bind.Handler("UseAdTicket", &BoosterPopup::UseAdTicket);
}

void BoosterPopup::Show(bool canClose) {
  if (canClose) return ShowView(View::Information);
  // Applies the offer's member pointer to the saved tutorial data: the undo popup reads
  // `isUnlockUndo` here.
  ShowView(DataManager::UserTutorialData.*_offer.introduced ? View::Buy : View::FirstUnlock);
}

void BoosterPopup::ShowSample() { ShowView(View::Buy); }

void BoosterPopup::ShowView(View view) {
  _titleTxt->SetKey(std::string(_offer.titleKey));
  for (const Ref<Label>& amount : _textAmount) amount->SetText(Format("X{0}", _offer.number));
  _smallPriceTxt->SetText(Format("{0}", _offer.smallPrice));
  _largePriceTxt->SetText(Format("{0}", _offer.largePrice));

  // Of these four nodes, `FirstUnlock` shows just the continue button, which leads to
  // `OnClickContinue` and so marks the booster as introduced.
  _objButtonClose->SetActive(view == View::Information);
  _objButtonContinue->SetActive(view == View::FirstUnlock);
  _objButtons->SetActive(view == View::Buy);
  _closeButtonObj->SetActive(view == View::Buy);

  BasePopup::Show([this] {
    PlayerData::CountTotalAdVideoCTC.Add(1);
    // Closed while still springing in: nothing would take the balances away again.
    if (!IsGone()) ShowBalances(true);
  });
}

void BoosterPopup::ShowBalances(bool shown) const {
  // Outside a level the balances are left as they are, both on showing and on hiding.
  if (GlobalSetting::Scene != SCENE::GAME_PLAY) return;
  if (_offer.takesTickets) ActionEvent::OnDisplayBalanceAdTicket(shown);
  ActionEvent::OnDisplayBalanceCoin(shown);
  if (shown) ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(shown);
}

void BoosterPopup::OnHide(Action callback) {
  Hide(std::move(callback));
  ShowBalances(false);
}

// `Grant` ends with the plain `Close`, so a player who has just received branches is not offered a
// free one as well.
void BoosterPopup::CloseWithCallback() {
  OnHide(_offer.type == BoosterType::Branch ? MaybeOfferBranch : Action());
}

void BoosterPopup::Purchase(int amount) {
  const int price = _offer.PriceOf(amount);
  // A balance equal to the price is enough. With less, nothing is spent and this method leaves the
  // popup open behind the other offer.
  if (PlayerData::TotalCoin.Get() < price) {
    PopupNonStopPlaying::Instance().Show();
    return;
  }
  // Coins go before the grant, so the save inside `Grant` comes after both changes.
  CurrencyController::SpendCoinToPurchaseBooster(price);
  Grant(amount, BoosterLocation::UseCoin);
}

void BoosterPopup::WatchAd() {
  // The reward hangs on the callback: nothing is granted unless it runs.
  RewardedVideo::Play(*this, _offer.placement, [this] { GrantForAd(); });
}

void BoosterPopup::UseAdTicket() {
  if (PlayerData::AdTicket.Get() <= 0) {
    PopupPackAdTicket::Instance().Open();
    return;
  }
  AdTicketController::SpendAdTicket(1);
  GrantForAd();
}

// Videos and tickets share this path, so a ticket's boosters are also reported as `WatchVideo`.
void BoosterPopup::GrantForAd() {
  SoundManager::Instance().SpawnCoin();
  Grant(_offer.number, BoosterLocation::WatchVideo);
}

void BoosterPopup::Grant(int amount, BoosterLocation source) {
  Boosters::Grant(_offer.type, amount, source);
  PlayFabManager::Instance().SaveAppearance();
  ActionEvent::OnUpdateAchiviement(std::string(_offer.achievement), amount);
  // Extra branches have no suggestion, so they also skip the "+N" and show up just as the new
  // number on the button.
  if (_offer.suggestion) {
    BoosterManager::OnDisplayNewBooster(_offer.type, amount);
    (*_offer.suggestion)();
  }
  Close();
}

// Marks first, so the next `Show(false)` opens the buying view. No stock is given here; the free
// one comes from `BoosterContrller`.
void BoosterPopup::OnClickContinue() {
  _offer.markIntroduced();
  Close();
}

}  // namespace roost
