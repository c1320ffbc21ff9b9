/*
 * Passes settings on to the state that the handle refers to weakly. The setters go through
 * `Changed`, which skips a state that is gone and returns the handle, so that calls chain.
 */
#include "platform/animation/tween.h"

#include "platform/animation/tween_state.h"

namespace roost {

template <class Change>
Tween Tween::Changed(Change change) const {
  if (const auto state = State()) change(*state);
  // The copy is a plain `Tween`, so after a setter a chain can no longer call `Append` or `Join`.
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Changed([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Changed([&](TweenState& state) { state.delay = std::max(0.F, seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Changed([&](TweenState& state) {
    // Any negative count means for ever, and 0 becomes 1.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loopType = type;
  });
}

Tween Tween::SetRealTime() const {
  return Changed([](TweenState& state) { state.realTime = true; });
}

Tween Tween::SetOwner(Ref<Component> owner) const {
  return Changed([&](TweenState& state) { state.owner = owner; });
}

Tween Tween::OnStart(Action callback) const {
  return Changed([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
  return Changed([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return Changed([&](TweenState& state) { state.onComplete = std::move(callback); });
}

// Only marks the state; `StepAll` takes it off the list later.
void Tween::Kill() const {
  if (const auto state = State()) state->Kill();
}

bool Tween::IsActive() const {
  const auto state = State();
  return state && state->IsAlive();
}

}  // namespace roost
