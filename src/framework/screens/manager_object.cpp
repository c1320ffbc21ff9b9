/*
 * Drives the shield as a small state machine. A fade out ends in `SCENE_LOADING`, which holds the
 * sheet up until the new screen calls for the fade in, and that ends in `SHIELD_OFF`. Plain
 * blocking moves only between `SHIELD_OFF` and `SHIELD_ON`, so it cannot disturb a fade.
 */
#include "framework/screens/manager_object.h"

#include "framework/screens/controller.h"
#include "framework/screens/manager.h"
#include "platform/layout/binder.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"

namespace roost {

ROOST_COMPONENT(ManagerObject);

void ManagerObject::Bind(Binder& bind) {
  bind.Field("shield", _shield);
  bind.Field("shieldColor", _shieldColor);
  bind.Field("fadeInEaseType", _fadeInEaseType);
  bind.Field("fadeOutEaseType", _fadeOutEaseType);
}

void ManagerObject::FadeOutScene() { Fade(State::SHIELD_FADE_OUT, Manager::SceneFadeOutDuration); }

void ManagerObject::FadeInScene() {
  // A screen that arrives when the next is already asked for must not cancel that request.
  if (_state != State::SHIELD_FADE_OUT) Fade(State::SHIELD_FADE_IN, Manager::SceneFadeInDuration);
}

void ManagerObject::Fade(State direction, float seconds) {
  // The state comes first because `ApplyProgress` chooses its direction by it.
  SetState(direction);
  ApplyProgress(0);
  _animationDuration = seconds;
  seconds > 0 ? Play() : Stop(true);
}

void ManagerObject::ApplyProgress(float progress) {
  // In and out refer to the screen, not the sheet: fading in takes the sheet's alpha from 1 to 0.
  _shield->color = _shieldColor.WithAlpha(
      _state == State::SHIELD_FADE_IN ? GetEasingFunction(_fadeInEaseType)(1, 0, progress)
                                      : GetEasingFunction(_fadeOutEaseType)(0, 1, progress));
}

void ManagerObject::OnEndAnimation() {
  if (_state == State::SHIELD_FADE_IN) {
    // Set before the report, since `OnShown` may ask for another load, whose state must not be
    // overwritten.
    SetState(State::SHIELD_OFF);
    Manager::OnFadedIn();
  } else {
    // This too must precede the report: `FadeInScene` does nothing while the state is still
    // `SHIELD_FADE_OUT`.
    SetState(State::SCENE_LOADING);
    Manager::OnFadedOut();
  }
}

void ManagerObject::RaiseShield(Color color) {
  if (_state != State::SHIELD_OFF) return;
  SetState(State::SHIELD_ON);
  _shield->color = color;
}

void ManagerObject::ShieldOff() {
  // Raises are not counted, so one call lowers the shield however often it was raised.
  if (_state == State::SHIELD_ON) SetState(State::SHIELD_OFF);
}

void ManagerObject::SetState(State state) {
  _state = state;
  _shield->SetActive(Active());
}

void ManagerObject::UpdateInput() {
  Controller* top = Manager::TopController();
  if (top && Input::WentDown(Key::Escape) && !Manager::IsActiveShield()) top->OnKeyBack();
}

}  // namespace roost
