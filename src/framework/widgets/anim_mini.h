#pragma once

#include "platform/animation/tween.h"
#include "platform/layout/actions.h"

namespace roost {

/// Small motions that a layout starts at each activation: `<AnimMini event="MoveOn"
/// isLoop="true"/>`.
class AnimMini : public Component {
 public:
  /// Each bobs: the first downwards, and once unless it loops; the others only if they loop.
  void MoveUp();
  void MoveOn();
  void OnMoveDownButton();

  /// Pops in.
  void OnScale();
  /// Drifts slowly up the whole screen, and pops in at the start again.
  void MoveUpReset();
  /// Slides in from the left, waits, slides out to the right, and then runs `onGone`.
  void OnMoveHorizontal(Action onGone = {});

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override { _originalPos = GetNode().anchoredPosition; }
  void OnActivate() override;
  void OnDeactivate() override;

  /// Makes it the tween that ends at deactivation.
  void Keep(Tween tween);
  void Bob(Tween tween, float delay);
  Tween PopIn(float seconds);
  Tween Slide(float x, float alpha, float delay, Ease ease);

  Actions _event;
  Ease _inEase = Ease::InQuad;
  Ease _outEase = Ease::InQuad;
  bool _isLoop = false;
  float _delayTime = 0;
  float _delayMoveOut = 0;
  Vec2 _targetPos;

  Vec2 _originalPos;
  Tween _tween;
  Vec2 _loopStart;
};

}  // namespace roost
