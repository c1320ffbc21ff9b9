/*
 * Shows one of two faces of the same popup and delivers the matching pack. `Open` sets the face
 * before showing, and each face has its own button: the free one leads to `ClaimFree`, the other
 * to a purchase that ends in `OnClickBuy`.
 */
#include "economy/offers/lives/popup_live_pack.h"

#include "data/sound/sound_manager.h"
#include "economy/offers/offer_steps.h"
#include "economy/store/catalogue.h"
#include "economy/store/delivery.h"
#include "framework/action_event.h"
#include "framework/global_setting.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

namespace {

constexpr Goods kFreePack{.infiniteMinutes = 30};

}  // namespace

ROOST_COMPONENT(PopupLivePack);

void PopupLivePack::Bind(Binder& bind) {
  bind.Field("textPackTitle", _textPackTitle);
  bind.Field("timeLimitCounter", _timeLimitCounter);
  bind.Field("rewardPackFree", _rewardPackFree);
  bind.Field("rewardPackExtra", _rewardPackExtra);
  bind.Field("buttonPackFree", _buttonPackFree);
  bind.Field("buttonPackExtra", _buttonPackExtra);
  bind.Handler("ClaimFree", &PopupLivePack::ClaimFree);
  bind.Handler("Close", &PopupLivePack::Close);
}

void PopupLivePack::Open(LivePackType type) {
  HandlePackType(type);
  // The flag is set on any screen, while the banner is for home only. `AutoOffer` checks it for
  // the rating prompt, wheel, task list and random gift, but not for the welcome or help gifts.
  Show([] {
    if (IsOnHome()) ShowOfferBanner();
    // Holds back the home screen's other offers until the next level.
    GlobalSetting::FirstOpen = true;
  });
}

void PopupLivePack::HandlePackType(LivePackType type) {
  const bool isExtra = type == LivePackType::Extra;
  _textPackTitle->SetKey(isExtra ? "txt_extra_lives" : "txt_free_lives");
  _rewardPackFree->SetActive(!isExtra);
  _buttonPackFree->SetActive(!isExtra);
  _timeLimitCounter->SetActive(isExtra);
  _rewardPackExtra->SetActive(isExtra);
  _buttonPackExtra->SetActive(isExtra);
}

void PopupLivePack::Close() {
  Hide([] {
    if (IsOnHome()) HideOfferBanner();
  });
}

void PopupLivePack::ClaimFree() {
  // Queued before the event, which would otherwise find nothing to pay out.
  Delivery(kFreePack).QueueIcons();
  Close();
  ActionEvent::OnCallRewardGain();
}

void PopupLivePack::OnClickBuy() {
  const Delivery delivery(Catalogue::Get("pack_extra_lives"));
  SoundManager::Instance().CollectGift();
  Close();
  ActionEvent::OnBuyPack();
  // The delivery is made on any screen, but its icons are queued and paid out only at home.
  if (!IsOnHome()) return;
  delivery.QueueIcons();
  ActionEvent::OnCallRewardGain();
}

}  // namespace roost
