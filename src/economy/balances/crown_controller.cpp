/*
 * Opens the crown tutorial from the counter's handler, unless `CanOpenFromBalance` refuses because
 * of the scene or the home screen.
 */
#include "economy/balances/crown_controller.h"

#include "home/collection/popup_tutorial_crown.h"

namespace roost {

ROOST_COMPONENT(CrownController);

void CrownController::Bind(Binder& bind) {
  bind.Handler("OpenCrownTutorial", &CrownController::OpenCrownTutorial);
}

void CrownController::OpenCrownTutorial() {
  if (CanOpenFromBalance()) PopupTutorialCrown::Instance().Open();
}

}  // namespace roost
