#pragma once

#include "framework/screens/tweener.h"
#include "platform/core/color.h"

namespace roost {

class Graphic;

/// The screen manager's shield: a sheet over everything that takes all taps while it is up, and
/// that fades to black and back between main screens.
class ManagerObject : public Tweener {
 public:
  enum class State { SHIELD_OFF, SHIELD_ON, SHIELD_FADE_IN, SHIELD_FADE_OUT, SCENE_LOADING };

  void FadeOutScene();
  void FadeInScene();
  /// Blocks input unseen, unless a fade is under way.
  void ShieldOn() { RaiseShield(kClear); }
  void ShieldOnColor() { RaiseShield(_shieldColor); }
  /// Undoes `ShieldOn`.
  void ShieldOff();
  bool Active() const { return _state != State::SHIELD_OFF; }

  /// Passes the back key to the top screen. Nothing calls it, so the key has no effect.
  void UpdateInput();

 private:
  void Bind(Binder& bind) override;
  void ApplyProgress(float progress) override;
  void OnEndAnimation() override;

  void RaiseShield(Color color);
  void Fade(State direction, float seconds);
  void SetState(State state);

  Ref<Graphic> _shield;
  EaseType _fadeInEaseType = EaseType::easeInOutExpo;
  EaseType _fadeOutEaseType = EaseType::easeInOutExpo;
  Color _shieldColor = kBlack;
  State _state = State::SHIELD_OFF;
};

}  // namespace roost
