#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Holds the place of the banner at the bottom of a screen, and gives it up while no banner may
/// show: under the hybrid switch, below the banner level and once the player has bought the
/// removal of ads. A hidden area comes back only with its screen.
///
/// While it holds the place, the node it `lifts` (optional) gives up the area's height at its foot,
/// so that nothing of the screen lies behind the banner.
class BannerContainerController : public Component {
 public:
  void ShowBannerContainer();
  void HideBannerContainer();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

 private:
  void Lift(bool up);

  Ref<Node> _lifts;
  bool _isLifted = false;
};

}  // namespace roost
