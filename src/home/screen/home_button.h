#pragma once

#include "framework/game_types.h"
#include "platform/animation/tween.h"

namespace roost {

/// One tab of the home screen's bottom bar: it grows when chosen, and carries a lock and a dot.
class HomeButton : public Component {
 public:
  ButtonType buttonType = ButtonType::Play;
  int LevelUnlock = 0;

  bool IsUnlock() const;
  void OnActive();
  void OnDeActive();

  /// Whether the tab shows on the bar; one without a picture takes no room.
  bool IsShown() const;
  /// The room that the tab takes when plain and when chosen, together with the others.
  float PlainWidth() const { return _plainSize.x; }
  float ChosenWidth() const { return _chosenSize.x; }
  /// Narrows the tab by `scale`, so that all the tabs fit the bar.
  void FitWidth(float scale);

  void DisplayNotiQuest();
  void ShowMyBirdNotiIcon();
  /// Unlocks the birds that come with the player's present level.
  static void OnUnlockBird();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstActive() override;

  void SetChosen(bool chosen);

  Ref<Node> _chosenLook;
  Ref<Node> _plainLook;
  Ref<Node> _dot;
  Ref<Node> _lock;
  Vec2 _plainSize{196, 160};
  Vec2 _chosenSize{316, 196};
  float _duration = 0.2F;
  Tween _tween;
};

}  // namespace roost
