#pragma once

#include "framework/singleton.h"
#include "home/screen/hud_slide.h"

namespace roost {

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
  void ChangeText();
  void SetNotiViewArea();

  /// Reloads the screen behind the spinner.
  void LoadScene();
  static void ShowLoadingAd();
  static void HideLoadingAd();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void InitText();

  HudSlide _slide;
  Ref<Label> _levelText;
  Ref<Node> _homeTutorial;
  Ref<Node> _shopHolder;
  Ref<Node> _coinRewardHolder;
  Ref<Node> _notiViewArea;
  Ref<NearestQuest> _nearestQuest;
  Ref<Node> _luckyWheelHolder;
};

}  // namespace roost
