/*
 * Shows, closes and grants an offer pack from its catalogue row. The row's reveal value decides
 * both whether a banner ad goes with the popup and how Grant presents the goods. Grant ends by
 * announcing the purchase, whatever the reveal.
 */
#include "economy/offers/packs/offer_pack.h"

#include "data/sound/sound_manager.h"
#include "economy/offers/offer_steps.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "framework/action_event.h"

namespace roost::OfferPackSteps {
namespace {

/// The packs that the home screen pays out are the ones it offers by itself, over a banner ad.
bool HasBannerAd(const std::string& productID) {
  return Catalogue::Get(productID).reveal == Reveal::PayOut;
}

}  // namespace

void Show(BasePopup& popup, const std::string& productID) {
  popup.Show(HasBannerAd(productID) ? ShowOfferBanner : Action());
}

void Close(BasePopup& popup, const std::string& productID) {
  popup.Hide(HasBannerAd(productID) ? HideOfferBanner : Action());
}

void Grant(BasePopup& popup, const std::string& productID) {
  const PIAPPack& pack = Catalogue::Get(productID);
  const Delivery delivery(pack);
  switch (pack.reveal) {
    case Reveal::Coins:
      delivery.FlyCoins();
      popup.Hide();
      break;
    case Reveal::Banner:
      delivery.ShowBanner();
      delivery.CreditTickets();
      SoundManager::Instance().CollectGift();
      popup.Hide();
      break;
    case Reveal::PayOut:
      delivery.QueueIcons();
      // On the home screen the tickets are left to the queued icons and the reward event below;
      // elsewhere they are credited directly.
      if (!IsOnHome()) delivery.CreditTickets();
      SoundManager::Instance().CollectGift();
      // Copies the delivery, as the hide may end after Grant has returned.
      HideThen(popup, [delivery] {
        HideOfferBanner();
        delivery.FlyCoins();
        ActionEvent::OnCallRewardGain();
      });
      break;
  }
  // PopupPack listens to this event and closes its list on it.
  ActionEvent::OnBuyPack();
}

}  // namespace roost::OfferPackSteps
