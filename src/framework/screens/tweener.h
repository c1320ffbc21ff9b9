#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace roost {

/// The base of the screen manager's transitions: one progress from 0 to 1, in real time.
class Tweener : public Component {
 public:
  // clang-format off
  enum class EaseType {
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInQuint, easeOutQuint, easeInOutQuint,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    linear, spring,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInBack, easeOutBack, easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
  };
  // clang-format on
  using EasingFunction = std::function<float(float start, float end, float value)>;

  /// Linear for a value that names no ease.
  static EasingFunction GetEasingFunction(EaseType type);
  /// Between two angles in degrees, the shorter way round.
  static float clerp(float start, float end, float value);
  /// A shake that dies down as `value` goes from 0 to 1.
  static float punch(float amplitude, float value);

  virtual void Play();
  virtual void Stop(bool reportEnd);

 protected:
  void OnFrame() override { UpdateProgress(); }
  virtual void UpdateProgress();
  virtual void ApplyProgress(float /*progress*/) {}
  virtual void OnEndAnimation() {}

  float _animationDuration = 0;

 private:
  bool _isPlaying = false;
  double _startTime = 0;
};

}  // namespace roost
