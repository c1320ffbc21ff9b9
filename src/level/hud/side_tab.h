#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace roost {

/// Something that waits, inactive, beyond the edge of the screen, and slides in on request.
class SideTab : public Component {
 public:
  /// Each replaces a slide under way, and does nothing when the tab is already where it is sent.
  void SlideIn(Action onDone = {});
  void SlideOut(Action onDone = {});

  /// In, or on its way in.
  bool IsIn() const { return _isIn; }

 private:
  void Bind(Binder& bind) override;
  Tween SlideTo(float x, float delay, Ease ease);

  float _slide = 0;
  float _duration = 0.4;
  float _delayIn = 0;
  float _delayOut = 0;
  float _hiddenX = 0;
  bool _isIn = false;
  Tween _tween;
};

}  // namespace roost
