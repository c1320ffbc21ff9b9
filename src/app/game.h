#pragma once

namespace roost {

/// Places the managers that outlive screens and loads the first screen.
void StartGame();

}  // namespace roost
