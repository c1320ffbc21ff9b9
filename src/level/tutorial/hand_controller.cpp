/*
 * Starts a timer at each activation that deactivates the hand, unless the player's highest level
 * is 3 or lower, where the hand stays.
 */
#include "level/tutorial/hand_controller.h"

#include "data/player/player_data.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kLastLevelWithLastingHands = 3;

}  // namespace

ROOST_COMPONENT(HandController);

void HandController::Bind(Binder& bind) { bind.Field("lifeTime", _lifeTime); }

void HandController::OnActivate() {
  if (PlayerData::HighestLevel.Get() <= kLastLevelWithLastingHands) return;
  After(_lifeTime, [this] { SetActive(false); });
}

}  // namespace roost
