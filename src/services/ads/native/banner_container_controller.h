#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Holds the place of the banner at the bottom of a screen, and gives it up while no banner may
/// show: under the hybrid switch, below the banner level and once the player has bought the
/// removal of ads. A hidden area comes back only with its screen.
class BannerContainerController : public Component {
 public:
  void ShowBannerContainer() { SetActive(true); }
  void HideBannerContainer() { SetActive(false); }

 protected:
  void OnCreate() override;
  void OnFirstActive() override;
};

}  // namespace roost
