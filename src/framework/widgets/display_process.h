#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace roost {

class Label;
class Slider;

/// A progress bar with its "3/10" text, filled at once, by a tween, or frame by frame.
class DisplayProcess : public Component {
 public:
  /// Told whether the bar has reached an end.
  using Completion = std::function<void(bool)>;

  /// The current value.
  float ValueMin() const { return _valueMin; }
  void SetValueMin(float value);
  float ValueMax() const { return _valueMax; }
  /// Also sets the speed of a rise, so that a whole bar takes two seconds.
  void SetValueMax(float value);
  /// Where a rise stops.
  float ValueUpdate() const { return _valueUpdate; }
  void SetValueUpdate(float value) { _valueUpdate = value; }
  /// The filled fraction, to two decimals.
  float ValueCurrent() const;
  bool IsMaxProcess() const { return _valueMin >= _valueMax; }

  void UpdateProcess(int valueMin, int valueMax);
  /// Writes the second label.
  void UpdateValue(int value);
  /// Empties the bar and keeps the values.
  void ResetProces();

  /// Tweens the bar and the text to `valueMin`, leaving `ValueMin` as it is.
  void CallProcess(int valueMin, int valueMax, Completion callBack);
  /// Rises to `currentValue`. `callBack` gets false on reaching that, and then true if the bar is
  /// full. With no way to go, both this and the fall complete in their first step.
  void CallProcessNew(float currentValue, Completion callBack, Action onUpdate = {});
  /// Falls to 0; `callBack` gets true.
  void CallProcessLoseNew(Completion callBack, Action onUpdate = {});

 private:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  void Rise();
  void Fall();
  void WriteProcess(int value, int max);

  Ref<Slider> _process;
  Ref<Label> _processTxt;
  Ref<Label> _valueTxt;
  float _duration = 0.5;

  float _valueMin = 0;
  float _valueMax = 0;
  float _valueUpdate = 0;
  float _speedMove = 0;
  bool _isUp = false;
  bool _isDown = false;
  Completion _onUpdateProcessComplete;
  Action _onUpdateValue;
};

}  // namespace roost
