/*
 * Subscribes on creation, so a state announced before that leaves the field at `NONE` until the
 * next one.
 */
#include "level/board/state_game_controller.h"

#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(StateGameController);

void StateGameController::OnCreate() {
  ActionEvent::OnChangeStateGamePlay.Subscribe(
      this, [this](roost::StateGame state) { StateGame = state; });
}

}  // namespace roost
