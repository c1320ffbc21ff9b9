#pragma once

#include <vector>

#include "framework/popups/singleton_popup.h"

namespace roost {

class AnimMini;
class Label;

enum class StateWave { CompleteWave, Warning, CompleteAllWave, WinAtFirstTry };

/// The banner of praise that slides across the screen after each wave.
class PopupNotiWave : public SingletonPopup<PopupNotiWave> {
 public:
  /// Once a `CompleteWave` banner has gone, the next wave starts with `delayTime`. `callback` runs
  /// after any banner.
  void Show(StateWave state, float delayTime, Action callback = {});
  void ShowSample() override { Show(StateWave::WinAtFirstTry, 0); }
  void Close();

 private:
  void Bind(Binder& bind) override;

  /// One panel for each `StateWave`.
  std::vector<Ref<AnimMini>> _stateObj;
  std::vector<Ref<Label>> _txtWaveNumber;
  Ref<Label> _textWinAtFirstTry;
  StateWave _stateWave = StateWave::CompleteWave;
  float _delayTime = 0;
  Action _callback;
};

}  // namespace roost
