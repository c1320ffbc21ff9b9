#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Sits in the level screen, turns a level's outcome into progress in the live events, and picks
/// the popup that follows a win.
class ModeGameManager : public Component {
 private:
  void OnCreate() override;

  void WinBirdRace();
  void GetRewardGolenPass();
  void GetProcessBaloonRace(int value, bool isRetry);
  void GetRewardChristMas();
  static void ShowPopupWin();
};

}  // namespace roost
