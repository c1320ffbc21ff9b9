#pragma once

#include "framework/global_setting.h"
#include "framework/toasts/noti.h"
#include "support/play.h"

namespace roost {

/// Starts the game at that level, and waits until the home screen has paid out and no popup is up.
inline void ReachQuietHome(Driver& game, int level = 12) {
  ASSERT_TRUE(Play(game, "pref highest_level " + std::to_string(level) +
                             "\n pref KEY_TUTORIAL_TASK 1\n until screen Home\n wait 1"));
  game.Until("the pay-out", [] { return !Noti::Instance().IsBlocking(); });
  GlobalSetting::ClearPopupBase();
}

}  // namespace roost
