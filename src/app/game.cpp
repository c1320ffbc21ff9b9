#include "app/game.h"

namespace roost {

void StartGame() {}

}  // namespace roost
