/*
 * Holds the small steps that the offer popups share: the home-screen test, a hide that chains a
 * next step, and the banner ad calls.
 */
#include "economy/offers/offer_steps.h"

#include "framework/global_setting.h"
#include "framework/popups/base_popup.h"
#include "services/ads/iaa_manager.h"

namespace roost {

bool IsOnHome() { return GlobalSetting::Scene == SCENE::HOME; }

void HideThen(BasePopup& popup, Action next) {
  // Only one branch runs, so `next` is not used after it has been moved from.
  popup.IsShowed() ? popup.Hide(std::move(next)) : Call(next);
}

void ShowOfferBanner() { IAAManager::ShowBanner(true); }

void HideOfferBanner() { IAAManager::HideBanner(true, true); }

}  // namespace roost
