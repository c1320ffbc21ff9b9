#include "economy/balances/token_controller.h"

namespace roost {

ROOST_COMPONENT(TokenController);

void TokenController::Bind(Binder& bind) {
  bind.Handler("OpenTokenTutorial", &TokenController::OpenTokenTutorial);
}

void TokenController::OpenTokenTutorial() {
  // TODO(PopupTutorialToken): open it if CanOpenFromBalance().
}

}  // namespace roost
