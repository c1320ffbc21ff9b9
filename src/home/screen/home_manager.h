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
  /// Opens the introduction of the bonus game at that place in the rotation: 1 the pairs of cards,
  /// 2 tile connect, 3 the trios.
  static void GetBonusMode(int index);

  void OnPlayGame();
  void PlayOnChallengeMode();
  void ClickOnCoinReward();
  void OnClickBrilliance();
  void OnClickMyBird();
  /// The board once the race has scored, else the start popup; both need the backend.
  void OnClickVipPass();
  void OnClickBirdRace();
  void OnClickPopupSkyward();
  void OnClickLevelBonus();
  /// Opens the player's profile card; the editor, until they have saved a profile once.
  void OnClickProfilePlayer();
  /// Opens the quest book at the achievement that the home widget shows.
  void OnClickNearestQuest();

  /// Now and then offers the pack that would help the player most.
  void ShowSpecialPopup();
  void DisplayPopupSpecial();

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  void HandlePackWelcomeBack();

  /// Shown while a bonus game is owed.
  Ref<Node> _levelBonusHolder;
};

}  // namespace roost
