#include "services/ads/native/banner_container_controller.h"

#include "data/config/app_config.h"
#include "data/player/player_data.h"
#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(BannerContainerController);

void BannerContainerController::OnCreate() {
  ActionEvent::OnShowBannerContainer.Subscribe(this,
                                               &BannerContainerController::ShowBannerContainer);
  ActionEvent::OnHideBannerContainer.Subscribe(this,
                                               &BannerContainerController::HideBannerContainer);
}

void BannerContainerController::OnFirstActive() {
  if (AppConfig::IsHybrid || !PlayerData::IsNotRemoveAds.Get() ||
      !AppConfig::Instance().CanShowBanner())
    HideBannerContainer();
}

}  // namespace roost
