#include "economy/balances/star_controller.h"

#include "home/decoration/tasks/popup_enought_star.h"
#include "home/screen/ui_home_manager.h"

namespace roost {

ROOST_COMPONENT(StarController);

void StarController::Bind(Binder& bind) {
  bind.Field("iconStarTrans", _iconStarTrans);
  bind.Handler("OnClickStar", &StarController::OnClickStar);
}

void StarController::OnCreate() {
  SmallBalance::OnCreate();
  ActionEvent::OnUpdateStar.Subscribe(this, &StarController::OnUpdateStar);
}

void StarController::EarnStar(int amount) {
  // Stars come one at a time, so the first step of the count shows the whole change.
  Change(amount).OnUpdate([] {
    ActionEvent::OnUpdateStar();
    ActionEvent::OnShowNotiTask();
  });
}

void StarController::SpendStar(int amount) {
  Change(-amount);
  if (StarController* counter = Find()) counter->OnUpdateStar();
}

void StarController::OnClickStar() {
  const UIHomeManager* home = UIHomeManager::Find();
  if (home && !home->IsTutorialShown) PopupEnoughtStar::Instance().Show(true);
}

}  // namespace roost
