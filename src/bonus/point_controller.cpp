/*
 * Records whether a perch is taken and, when it is set active, asks the game for a bird if one is
 * found.
 */
#include "bonus/point_controller.h"

#include "bonus/triple_matchmanager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PointController);

void PointController::SetIsActive(bool value) {
  _isActive = value;
  if (!value) return;
  if (TripleMatchmanager* game = TripleMatchmanager::Find()) game->OnSpwanBird(*this);
}

}  // namespace roost
