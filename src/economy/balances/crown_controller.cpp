#include "economy/balances/crown_controller.h"

namespace roost {

ROOST_COMPONENT(CrownController);

void CrownController::Bind(Binder& bind) {
  bind.Handler("OpenCrownTutorial", &CrownController::OpenCrownTutorial);
}

void CrownController::OpenCrownTutorial() {
  // TODO(PopupTutorialCrown): open it if CanOpenFromBalance().
}

}  // namespace roost
