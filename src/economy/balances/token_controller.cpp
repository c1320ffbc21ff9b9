/*
 * Opens the token tutorial from the counter's handler, unless `CanOpenFromBalance` refuses.
 */
#include "economy/balances/token_controller.h"

#include "home/collection/popup_tutorial_token.h"

namespace roost {

ROOST_COMPONENT(TokenController);

void TokenController::Bind(Binder& bind) {
  bind.Handler("OpenTokenTutorial", &TokenController::OpenTokenTutorial);
}

void TokenController::OpenTokenTutorial() {
  if (CanOpenFromBalance()) PopupTutorialToken::Instance().Open();
}

}  // namespace roost
