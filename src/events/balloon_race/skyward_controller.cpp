/*
 * Hides the lives, coin and star balances and the shield whenever the race screen becomes active,
 * and calls the home icons back in when it is hidden.
 */
#include "events/balloon_race/skyward_controller.h"

#include "framework/action_event.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SkywardController);

void SkywardController::OnActive(const std::any& /*data*/) {
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisPlayBalanceStar(false);
  HideShield();
}

void SkywardController::OnHidden() {
  if (UIHomeManager* home = UIHomeManager::Find()) home->MoveInIcon(0);
}

}  // namespace roost
