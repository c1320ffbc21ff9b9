#pragma once

#include "framework/game_types.h"
#include "platform/scene/component.h"

namespace roost {

/// Remembers the level's state, as last announced through `ActionEvent::OnChangeStateGamePlay`.
class StateGameController : public Component {
 public:
  roost::StateGame StateGame = roost::StateGame::NONE;

 private:
  void OnCreate() override;
};

}  // namespace roost
