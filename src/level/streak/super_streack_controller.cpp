/*
 * Passes a bird to the perks held in DataManager, either those of the boosters or the single one
 * of the streak; a null perk is skipped.
 */
#include "level/streak/super_streack_controller.h"

#include "data/hub/data_manager.h"
#include "level/streak/super_streack.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(SuperStreackController);

void SuperStreackController::OnMoveSpecialBooster(BirdController& bird) const {
  for (const auto& [kind, perk] : DataManager::SuperStreaks) {
    if (perk) perk->OnMoveSpecial(bird);
  }
}

void SuperStreackController::OnSuperStreackBirdSuperMove(BirdController& bird) const {
  if (const auto& perk = DataManager::SuperStreackConsecutive) perk->OnMoveSpecial(bird);
}

}  // namespace roost
