/*
 * Shows the extra-lives pack with a banner and delivers it once bought.
 */
#include "economy/offers/lives/popup_extra_lives.h"

#include "data/sound/sound_manager.h"
#include "economy/offers/offer_steps.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupExtraLives);

void PopupExtraLives::Bind(Binder& bind) { bind.Handler("Close", &PopupExtraLives::Close); }

void PopupExtraLives::Show() { BasePopup::Show(ShowOfferBanner); }

void PopupExtraLives::OnHide(Action callback) {
  // `Close` passes an empty action, which is why `Call` runs it here.
  HideThen(*this, [callback] {
    HideOfferBanner();
    ActionEvent::OnSetLayerCanvasBallance(false);
    Call(callback);
  });
}

void PopupExtraLives::OnClickBuy() {
  // The icons are queued before the hide starts, so they are waiting when its callback raises the
  // reward event.
  Delivery(Catalogue::Get("pack_extra_lives")).QueueIcons();
  SoundManager::Instance().CollectGift();
  OnHide([] { ActionEvent::OnCallRewardGain(); });
  ActionEvent::OnBuyPack();
}

}  // namespace roost
