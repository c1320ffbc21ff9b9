#pragma once

#include <array>

#include "framework/game_types.h"
#include "framework/singleton.h"
#include "home/screen/hud_slide.h"
#include "platform/layout/template.h"

namespace roost {

class IconEventBase;
class AnimBase;
class Image;
class Label;
class NearestQuest;

/// The home screen's HUD: its texts, its gated icons, its slide in and out, and the flags that say
/// whether the screen takes taps.
class UIHomeManager : public SingletonComponent<UIHomeManager> {
 public:
  /// A tutorial's pointer is up.
  bool IsShowingTut = false;
  /// The screen is not ready for taps yet. What follows the pay-out on arrival clears it.
  bool IsTutorialShown = true;
  /// The skin spin is on screen.
  bool IsGachaSkinBirdShown = false;

  bool IsTutorialUp() const { return IsShowingTut || IsTutorialShown; }
  void SetTutValue(bool showing) { IsShowingTut = showing; }

  void MoveInIcon(float delay);
  void MoveOutIcon(Action callBack = {});
  /// Shows the balances that belong to the home panel.
  static void ActiveBalance();

  Node& ButtoneLevelRect() const { return _slide.LevelButton(); }
  Node& ButtonTaskRect() const { return _slide.TaskButton(); }

  /// Shows or hides the pointer at the first task, and releases the input block a moment later.
  void ShowHomeTutorial(bool show);
  /// Shows or hides the pointing hand over the collection's tab.
  void HandleMyBirdHand(bool show) { _myBirdHand->SetActive(show); }
  void ChangeText();
  /// Dresses the profile button in the player's avatar and frame.
  void ChangeAvatar();
  void SetNotiViewArea();

  /// Flies a copy of a newly opened event's icon from the middle of the screen to the event's place
  /// in the column, which it then takes. Input is blocked meanwhile.
  void SpwamIconEvent(const Template& icon, REWARDEVENT type);

  /// Reloads the screen behind the spinner.
  void LoadScene();
  static void ShowLoadingAd();
  static void HideLoadingAd();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void InitText();
  void SetIconEventSaveBird();
  Steps FlyEventIcon(Template icon, REWARDEVENT type);

  HudSlide _slide;
  Ref<Label> _levelText;
  Ref<Node> _homeTutorial;
  Ref<Node> _shopHolder;
  Ref<Node> _coinRewardHolder;
  Ref<Node> _notiViewArea;
  Ref<Node> _myBirdHand;
  Ref<Node> _playPanel;
  std::array<Ref<IconEventBase>, 4> _iconEvents;
  Ref<Node> _profileHolder;
  Ref<Image> _profileAvatar;
  Ref<AnimBase> _profileFrame;
  Ref<NearestQuest> _nearestQuest;
  Ref<Node> _luckyWheelHolder;
  Ref<Node> _saveBirdHolder;
  Tween _saveBirdGrow;
};

}  // namespace roost
