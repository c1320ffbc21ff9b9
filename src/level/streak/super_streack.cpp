/*
 * Maps a BOOSTERSTREAK value to its perk and applies the perk's movement skill to a bird. The
 * table is indexed by the enum's value, so its order must match the enum.
 */
#include "level/streak/super_streack.h"

#include <array>

#include "level/bird/bird_controller.h"

namespace roost {
namespace {

/// By `BOOSTERSTREAK`.
constexpr std::array kPerks{
    SuperStreack{.movesAnywhere = true},
    SuperStreack{.Amount = 1},
    SuperStreack{.Amount = 2},
    SuperStreack{.Amount = 1},
    SuperStreack{.Amount = 1, .movesAnywhere = true},
    SuperStreack{.Amount = 2, .movesAnywhere = true},
};

}  // namespace

std::shared_ptr<const SuperStreack> SuperStreack::Of(BOOSTERSTREAK kind) {
  // A negative value turns into a huge index here, so the single bound check rejects it too.
  const auto index = static_cast<std::size_t>(kind);
  return index < kPerks.size() ? std::make_shared<SuperStreack>(kPerks[index]) : nullptr;
}

void SuperStreack::OnMoveSpecial(BirdController& bird) const {
  if (movesAnywhere) bird.ChangeState(bird.SuperMoveState());
}

}  // namespace roost
