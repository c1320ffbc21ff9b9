#pragma once

#include <vector>

#include "platform/animation/tween.h"

namespace roost {

/// Slides the groups of the home screen's HUD out of view, and back to where they were laid out.
class HudSlide {
 public:
  void Bind(Binder& bind);

  void MoveIn(float delay);
  /// `done` runs when the bottom bar has gone, or when a `MoveIn` cuts that short.
  void MoveOut(Action done);

  Node& LevelButton() const { return *_levelButton.node; }
  Node& TaskButton() const { return *_taskButton.node; }
  float Duration() const { return _duration; }

 private:
  struct Part {
    Ref<Node> node;
    Vec2 rest;
  };

  void Interrupt();
  void SlideX(const Part& part, float x, Ease ease, float delay);
  Tween SlideY(const Part& part, float y, Ease ease, float delay);

  Part _topLeft, _topRight, _eventColumn, _topHud, _bottom, _levelButton, _taskButton, _playHolder,
      _taskHolder;
  float _duration = 0.5F;
  Ease _ease = Ease::OutQuad;
  /// How far out the groups are parked.
  float _edgeDistance = 480;
  float _delayTime = 0;
  std::vector<Tween> _tweens;
  Action _onOut;
};

}  // namespace roost
