#pragma once

#include <string>

#include "platform/outside/social/local_social_login.h"
#include "platform/scene/stage.h"
#include "support/play.h"

namespace roost {

/// Opens the social login from the home screen's settings.
inline void PressLogIn(Driver& game) {
  ASSERT_TRUE(
      Play(game,
           "press HomeManager.OnCLickSetting\n until button PopupSetting.OnClickSaveProgress\n"
           " press PopupSetting.OnClickSaveProgress\n wait 0.5"));
}

/// Logs in from the settings with `name` on the network's sheet.
inline void LogInAs(Driver& game, const std::string& name) {
  PressLogIn(game);
  ASSERT_TRUE(Play(game, "until button LocalSocialLogin.LogIn"));
  const Node& field =
      *Stage::Persistent().FindInChildren<LocalSocialLogin>()->GetNode().Find("name");
  game.Tap(field.WorldRect().Center());
  ASSERT_TRUE(Play(game, "type " + name + "\n press LocalSocialLogin.LogIn\n wait 3"));
}

}  // namespace roost
