#pragma once

namespace roost {

/// Creates everything that outlives screens, from content/layouts/managers.xml.
void PlaceManagers();

/// Places the managers and asks for the loading screen.
void StartGame();

}  // namespace roost
