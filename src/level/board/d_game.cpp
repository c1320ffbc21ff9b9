/*
 * Turns the loading animation off when the screen becomes active, and starts the level once it is
 * shown.
 */
#include "level/board/d_game.h"

#include "framework/screens/manager.h"
#include "level/board/game_manager.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(DGame);

void DGame::OnActive(const std::any&) { Manager::LoadingAnimation(false); }

void DGame::OnShown() { GameManager::Instance().InitLevel(); }

}  // namespace roost
