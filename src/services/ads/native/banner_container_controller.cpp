/*
 * Shows or hides the banner's area and resizes the lifted node to match. `OnFirstActive` picks the
 * starting state, and the two container events change it afterwards, all of them through `Lift`.
 */
#include "services/ads/native/banner_container_controller.h"

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"
#include "platform/scene/node.h"

namespace roost {

ROOST_COMPONENT(BannerContainerController);

void BannerContainerController::Bind(Binder& bind) { bind.Optional("lifts", _lifts); }

void BannerContainerController::ShowBannerContainer() {
  SetActive(true);
  Lift(true);
}

void BannerContainerController::HideBannerContainer() {
  SetActive(false);
  Lift(false);
}

// The lifted node keeps its top where it is.
void BannerContainerController::Lift(bool up) {
  // The flag makes repeated calls harmless: a second show does not shrink the node again, and a
  // hide before any show does not stretch it.
  if (!_lifts || _isLifted == up) return;
  _isLifted = up;
  const float height = (up ? 1.0F : -1.0F) * GetNode().Size().y;
  Node& lifted = *_lifts;
  // With an area 100 high and a pivot of 0.5, the node loses 100 of its height and moves up 50, so
  // its foot rises by 100. Going down, `height` is negative and both steps are reversed.
  lifted.sizeDelta.y -= height;
  lifted.anchoredPosition.y += (1 - lifted.pivot.y) * height;
}

void BannerContainerController::OnCreate() {
  ActionEvent::OnShowBannerContainer.Subscribe(this,
                                               &BannerContainerController::ShowBannerContainer);
  ActionEvent::OnHideBannerContainer.Subscribe(this,
                                               &BannerContainerController::HideBannerContainer);
}

void BannerContainerController::OnFirstActive() {
  if (AppConfig::IsHybrid || !PlayerData::IsNotRemoveAds.Get() ||
      !AppConfig::Instance().CanShowBanner()) {
    HideBannerContainer();
  } else {
    Lift(true);
  }
}

}  // namespace roost
