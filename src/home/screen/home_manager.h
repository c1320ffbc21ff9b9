#pragma once

#include "framework/singleton.h"

namespace roost {

/// Starts the home screen up, and owns its Play button and its feature buttons.
class HomeManager : public SingletonComponent<HomeManager> {
 public:
  /// A gift has been granted since the player arrived.
  bool GiftAwayReceived = false;

  /// Chooses the mode and the limit of the next level.
  static void InitModeGame();
  /// Goes into the next level, by way of its mode's introduction if it has one.
  static void CheckModeGame();

  void OnPlayGame();
  void PlayOnChallengeMode();
  void ClickOnCoinReward();
  void OnClickBrilliance();
  void OnClickMyBird();
  /// Opens the quest book at the achievement that the home widget shows.
  void OnClickNearestQuest();

  /// Now and then offers the pack that would help the player most.
  void ShowSpecialPopup();
  void DisplayPopupSpecial();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void HandlePackWelcomeBack();
};

}  // namespace roost
