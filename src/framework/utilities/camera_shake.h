#pragma once

#include "platform/scene/component.h"

namespace roost {

/// Rattles a node, by default its own, for a while.
class CameraShake : public Component {
 public:
  /// The one created last, or null.
  static CameraShake* Instance() { return _instance.Get(); }

  /// `shakeAmount` is the reach in canvas units; the time runs down `decreaseFactor` times as fast
  /// as the clock.
  void Vibrate(float shakeDuration, float shakeAmount);
  /// Leaves the node where the shake has put it.
  void StopVibrate();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFrame() override;

  static inline Ref<CameraShake> _instance;

  Ref<Node> _camTransform;
  float _decreaseFactor = 2;
  float _shakeDuration = 0;
  float _shakeAmount = 0.4F;
  bool _isShake = false;
  Vec2 _originalPos;
};

}  // namespace roost
