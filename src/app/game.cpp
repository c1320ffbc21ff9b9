/*
 * Puts the managers on the persistent stage before asking for the Loading screen, so that screen
 * finds them in place.
 */
#include "app/game.h"

#include "framework/screens/manager.h"
#include "platform/layout/template.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost {

void PlaceManagers() {
  Template("managers").Instantiate(Stage::Persistent());
  Manager::Object();
}

void StartGame() {
  PlaceManagers();
  Screens::Load("Loading");
}

}  // namespace roost
