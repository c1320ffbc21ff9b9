#include "events/golden_pass/golden_pass_controller.h"

#include "framework/action_event.h"
#include "home/screen/ui_home_manager.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// The canvas layers of the home screen's balance bars: beneath this screen, and back on top.
constexpr int kLayerBeneath = 0;
constexpr int kLayerHome = 2;

}  // namespace

ROOST_COMPONENT(GoldenPassController);

void GoldenPassController::OnActive(const std::any& /*data*/) {
  ActionEvent::OnDisplayBalanceLive(false);
  ActionEvent::OnDisplayBalanceCoin(false);
  ActionEvent::OnDisPlayBalanceStar(false);
  ActionEvent::OnDisplayBalanceToken(false);
  ActionEvent::OnDisplayBalanceCrown(false);
  ActionEvent::OnSetLayerCanvas(kLayerBeneath);
  HideShield();
}

void GoldenPassController::OnHidden() {
  ActionEvent::OnSetLayerCanvas(kLayerHome);
  if (UIHomeManager* home = UIHomeManager::Find()) home->MoveInIcon(0);
  OnClose();
}

}  // namespace roost
