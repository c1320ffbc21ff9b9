#pragma once

#include "framework/screens/scene_animation.h"

namespace roost {

/// Brings an overlay screen in and out by fading, scaling or sliding its node.
class SceneDefaultAnimation : public SceneAnimation {
 public:
  enum class AnimationType {
    None,
    Fade,
    Scale,
    SlideFromBottom,
    SlideFromTop,
    SlideFromLeft,
    SlideFromRight,
  };

  void HideBeforeShowing() override { SetPresence(0); }
  void Show() override { Start(true); }
  void Hide() override { Start(false); }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override { _showing ? OnShown() : OnHidden(); }

  void Start(bool showing);
  /// From 0, out of sight, to 1, in place.
  void SetPresence(float presence);

  AnimationType _animationType = AnimationType::SlideFromRight;
  EaseType _showEaseType = EaseType::easeInOutExpo;
  EaseType _hideEaseType = EaseType::easeInOutExpo;
  bool _showing = false;
};

}  // namespace roost
