#pragma once

#include "framework/screens/tweener.h"

namespace roost {

class Controller;

/// How an overlay screen comes and goes. This base has no motion and reports at once.
class SceneAnimation : public Tweener {
 public:
  /// Each begins a few frames later, once the screen has been laid out.
  void StartShow() { Request(StartState::SHOW); }
  void StartHide() { Request(StartState::HIDE); }

  /// Takes the pose in which the screen waits to be shown.
  virtual void HideBeforeShowing() {}
  virtual void Show() { OnShown(); }
  virtual void Hide() { OnHidden(); }

 protected:
  void OnFirstActive() override;
  void OnFrame() override;

  /// Each reports the end of the animation to the screen manager.
  void OnShown();
  void OnHidden();

 private:
  enum class StartState { IDLE, SHOW, HIDE };
  static constexpr int WAIT_ANIM_FRAME = 4;

  void Request(StartState state);
  Controller* FindController() const;

  StartState _startState = StartState::IDLE;
  int _frameCounter = 0;
};

}  // namespace roost
