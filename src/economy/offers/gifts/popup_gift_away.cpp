/*
 * Carries one offer from opening to grant or refusal. `Open` stores the offer in the fields, and
 * the panel, the buttons and the hide callbacks all read it from there. The free, ticket and video
 * buttons meet in `Claim`, while `Close` records a refusal. The amount belongs to the panel, so
 * the popup grants through it and never sizes the gift itself.
 */
#include "economy/offers/gifts/popup_gift_away.h"

#include "data/player/player_data.h"
#include "data/player/user_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/offers/gifts/gift_away_type.h"
#include "economy/offers/offer_steps.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "services/ads/rewarded_video.h"

namespace roost {

ROOST_COMPONENT(PopupGiftAway);

void PopupGiftAway::Bind(Binder& bind) {
  bind.Field("giftTypes", _giftTypes);
  bind.Field("displayChest", _displayChest);
  bind.Field("displayBranch", _displayBranch);
  bind.Field("buttonClose", _buttonClose);
  bind.Field("buttonClaim", _buttonClaim);
  bind.Field("buttonUse", _buttonUse);
  bind.Field("buttonFree", _buttonFree);
  bind.Field("buttonAdTicket", _buttonAdTicket);
  bind.Handler("Close", &PopupGiftAway::Close);
  bind.Handler("WatchToGet", &PopupGiftAway::WatchToGet);
  bind.Handler("UseTicket", &PopupGiftAway::UseTicket);
  bind.Handler("GetFree", &PopupGiftAway::GetFree);
}

void PopupGiftAway::Open(EnumGiftAwayType index, AdLocation adLocation, bool useFree,
                         POPUP openFrom, bool loadBanner, Action onComplete) {
  // Ignoring a second call keeps the fields of the showing offer intact, since its claim and its
  // hide callback still depend on them.
  if (IsShowed() || index == EnumGiftAwayType::None) return;
  _giftType = index;
  _adLocation = adLocation;
  _openFrom = openFrom;
  _loadBanner = loadBanner;
  _onComplete = std::move(onComplete);
  SoundManager::Instance().PlayUIButtonClick();
  ShowButtons(useFree);
  Panel().SetActive(true);
  Show([this] {
    if (_loadBanner) ShowOfferBanner();
    PlayerData::CountTotalAdVideoCTC.Add(1);
    HandleShowBalance(true);
  });
}

GiftAwayType& PopupGiftAway::Panel() const {
  // `None` has no panel, hence the minus one: `Coin` is 1 and takes entry 0, `InfiniteLives` is 11
  // and takes entry 10. The layout's list must keep the order of the enum, and `at` throws if it
  // is too short.
  return *_giftTypes.at(static_cast<int>(_giftType) - 1);
}

void PopupGiftAway::ShowButtons(bool useFree) {
  const bool isBranch = _giftType == EnumGiftAwayType::AddInstantBranch;
  const bool isUsedAtOnce = _giftType == EnumGiftAwayType::RemoveCage || (isBranch && !useFree);
  _displayChest->SetActive(!isBranch);
  _displayBranch->SetActive(isBranch);
  _buttonClose->SetActive(!useFree);
  // The two video buttons do the same, so only one of them shows.
  _buttonClaim->SetActive(!useFree && !isUsedAtOnce);
  _buttonUse->SetActive(isUsedAtOnce);
  _buttonFree->SetActive(useFree);
  // A ticket would pay for what is free.
  _buttonAdTicket->SetActive(!useFree && !IsVideoOnly());
}

// Undoes what the show callback set up, then runs `callback` directly, so callers must pass one
// that is not empty.
void PopupGiftAway::OnHide(Action callback) {
  Hide([this, callback] {
    if (_loadBanner) HideOfferBanner();
    HandleShowBalance(false);
    callback();
  });
}

void PopupGiftAway::Close() {
  OnHide([this] {
    UserData::UpdateLastGiftAwayRejected(static_cast<int>(_giftType), true);
    // Refusing the welcome gift uses it up.
    if (_giftType == EnumGiftAwayType::PackWelcome) MarkWelcomeGiftTaken();
  });
}

// The gift is the player's from the tap, or from the end of the video, on: granted only once the
// popup had gone, it would be lost to a kill while it goes.
void PopupGiftAway::Claim(int tickets) {
  if (IsGone()) return;
  // The ticket, the record and the grant are all settled before the hide begins; only
  // `_onComplete` waits for its end.
  if (tickets > 0) AdTicketController::SpendAdTicket(tickets);
  UserData::UpdateLastGiftAwayReceived(static_cast<int>(_giftType), true);
  Panel().OnRewarded();
  OnHide([this] { Call(_onComplete); });
}

void PopupGiftAway::GetFree() {
  if (!IsVideoOnly()) Claim(0);
}

void PopupGiftAway::UseTicket() {
  if (IsVideoOnly()) return;
  // Without a ticket, the ticket pack opens and this offer is neither claimed nor closed, so it
  // can still be taken afterwards.
  if (PlayerData::AdTicket.Get() <= 0) return PopupPackAdTicket::Instance().Open();
  Claim(1);
}

void PopupGiftAway::WatchToGet() {
  RewardedVideo::Play(*this, _adLocation, [this] { Claim(0); });
}

void PopupGiftAway::HandleShowBalance(bool show) const {
  ActionEvent::OnDisplayBalanceAdTicket(show);
  // Opened from the building tasks, the popup swaps the lives and stars for the ticket balance,
  // and swaps them back when it hides.
  if (IsOnHome() && _openFrom == POPUP::BUILDING_TASK) {
    ActionEvent::OnDisplayBalanceLive(!show);
    ActionEvent::OnDisPlayBalanceStar(!show);
  }
  ActionEvent::OnMoveBalance(0);
  ActionEvent::OnSetLayerCanvasBallance(show);
}

}  // namespace roost
