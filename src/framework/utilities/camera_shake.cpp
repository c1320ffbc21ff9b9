/*
 * Moves a node to a random point around its place of rest on each frame of a shake. `Vibrate`
 * records that place and the time, `OnFrame` uses the time up and then puts the node back.
 */
#include "framework/utilities/camera_shake.h"

#include "framework/helpers/function_common.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(CameraShake);

void CameraShake::Bind(Binder& bind) {
  bind.Optional("camTransform", _camTransform);
  bind.Field("decreaseFactor", _decreaseFactor);
}

void CameraShake::OnCreate() {
  _instance = this;
  if (!_camTransform) _camTransform = GetNode();
}

void CameraShake::Vibrate(float shakeDuration, float shakeAmount) {
  // A shake on top of another still ends at the place of rest.
  if (!_isShake) _originalPos = _camTransform->LocalPosition();
  // A call during a shake replaces the remaining time and the reach; it does not add to them.
  _shakeDuration = shakeDuration;
  _shakeAmount = shakeAmount;
  _isShake = true;
}

void CameraShake::StopVibrate() {
  _shakeDuration = 0;
  _isShake = false;
}

void CameraShake::OnFrame() {
  if (!_isShake) return;
  FramePace::Hurry();
  if (_shakeDuration <= 0) {
    _camTransform->SetLocalPosition(_originalPos);
    return StopVibrate();
  }
  // The point is picked around the place of rest, not the current position, so the node cannot
  // wander off.
  _camTransform->SetLocalPosition(FunctionCommon::RandomPointInCircle(_originalPos, _shakeAmount));
  // With the default factor of 2, a duration of 1 lasts half a second.
  _shakeDuration -= Time::Delta() * _decreaseFactor;
}

}  // namespace roost
