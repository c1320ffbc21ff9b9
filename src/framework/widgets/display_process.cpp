/*
 * Moves a slider and its labels in three ways: by a direct write, by a tween, or step by step from
 * OnFrame. For the stepped way, CallProcessNew or CallProcessLoseNew stores the callbacks and
 * raises a flag, and OnFrame moves the value until that flag clears. Set the maximum before a
 * rise, since it gives both the speed and the divisor of the filled fraction.
 */
#include "framework/widgets/display_process.h"

#include "framework/helpers/function_common.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/core/frame_pace.h"
#include "platform/core/numbers.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace roost {
namespace {

constexpr float kSecondsToFill = 2;
constexpr float kFallSpeed = 5;

// A maximum of zero or less gives an empty bar and avoids the division.
float Fraction(double value, double max) { return max > 0 ? static_cast<float>(value / max) : 0; }

}  // namespace

ROOST_COMPONENT(DisplayProcess);

void DisplayProcess::Bind(Binder& bind) {
  _process = GetNode().FindInChildren<Slider>();
  // The field is read when the layout names a slider or when the search found none, so a slider
  // among the children needs no entry.
  if (!_process || bind.Has("process")) bind.Field("process", _process);
  bind.Optional("processTxt", _processTxt);
  bind.Optional("valueTxt", _valueTxt);
  bind.Field("duration", _duration);
}

void DisplayProcess::SetValueMin(float value) {
  _valueMin = value;
  _process->SetValue(Fraction(value, _valueMax));
}

void DisplayProcess::SetValueMax(float value) {
  _valueMax = value;
  _speedMove = value / kSecondsToFill;
}

float DisplayProcess::ValueCurrent() const {
  // Half-even rounding turns 1 of 8, 0.125, into 0.12 and 3 of 8, 0.375, into 0.38.
  return static_cast<float>(RoundHalfEven(Fraction(_valueMin, _valueMax), 2));
}

void DisplayProcess::WriteProcess(int value, int max) {
  if (_processTxt) _processTxt->SetText(Format("{0}/{1}", value, max));
}

void DisplayProcess::UpdateProcess(int valueMin, int valueMax) {
  // The maximum goes first because SetValueMin divides by it.
  SetValueMax(static_cast<float>(valueMax));
  SetValueMin(static_cast<float>(valueMin));
  WriteProcess(valueMin, valueMax);
}

void DisplayProcess::UpdateValue(int value) { _valueTxt->SetText(std::to_string(value)); }

void DisplayProcess::ResetProces() { _process->SetValue(0); }

void DisplayProcess::CallProcess(int valueMin, int valueMax, Completion callBack) {
  // The text counts from the stored value, while the bar starts from where the slider stands.
  FunctionCommon::ChangeValueInt(SaturatingCast<int>(_valueMin), valueMin, _duration, 0,
                                 [this, valueMax](int value) { WriteProcess(value, valueMax); })
      .SetOwner(this);
  Tweens::Value(_process->Value(), Fraction(valueMin, valueMax), _duration,
                [this](float value) { _process->SetValue(value); })
      .SetOwner(this)
      .OnComplete([=] { Call(callBack, valueMin == valueMax); });
}

void DisplayProcess::CallProcessNew(float currentValue, Completion callBack, Action onUpdate) {
  _valueUpdate = currentValue;
  _onUpdateProcessComplete = std::move(callBack);
  _onUpdateValue = std::move(onUpdate);
  _isUp = true;
}

void DisplayProcess::CallProcessLoseNew(Completion callBack, Action onUpdate) {
  // In value units per second, so a fall from 10 takes two seconds. It stays in force until the
  // next SetValueMax.
  _speedMove = kFallSpeed;
  _onUpdateProcessComplete = std::move(callBack);
  _onUpdateValue = std::move(onUpdate);
  _isDown = true;
}

void DisplayProcess::OnFrame() {
  if (_isUp || _isDown) FramePace::Hurry();
  if (_isUp) Rise();
  if (_isDown) Fall();
}

void DisplayProcess::Rise() {
  // The lower of target and maximum caps the step. With a maximum of 10 the speed is 5, so a frame
  // of 0.1 seconds adds 0.5, and a rise from 6.8 to 7 ends at 7, not 7.3.
  const float stop = std::min(_valueUpdate, _valueMax);
  if (_valueMin < stop) SetValueMin(std::min(_valueMin + Time::Delta() * _speedMove, stop));

  // Settled before any callback runs, since one may start the next rise.
  const bool reached = _valueMin >= _valueUpdate;
  const bool full = IsMaxProcess();
  // A copy, so that both calls below reach the same callback even if the first replaces the
  // member.
  const Completion onComplete = _onUpdateProcessComplete;
  _isUp = !reached && !full;
  if (reached) Call(onComplete, false);
  if (full) Call(onComplete, true);
  Call(_onUpdateValue);
}

void DisplayProcess::Fall() {
  SetValueMin(std::max(_valueMin - Time::Delta() * _speedMove, 0.F));
  // Cleared before the callback, which may start another fall.
  _isDown = _valueMin > 0;
  if (!_isDown) Call(_onUpdateProcessComplete, true);
  Call(_onUpdateValue);
}

}  // namespace roost
