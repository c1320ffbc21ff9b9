/*
 * Runs the clock of one clip and reports what it passes. `Advance` moves the position in steps
 * that end at the clip's end, firing the events of each step before its completion, and goes round
 * again while a looping clip has time left. `_nextEvent` moves along with the position and returns
 * to 0 with it, so each event fires once a loop.
 */
#include "platform/animation/playback.h"

namespace roost {

Playback& Playback::SetSpeed(float speed) {
  _speed = speed;
  return *this;
}

Playback& Playback::OnComplete(Action callback) {
  _onComplete = std::move(callback);
  return *this;
}

Playback& Playback::OnEvent(std::function<void(std::string_view)> callback) {
  if (callback) _onEvent.push_back(std::move(callback));
  return *this;
}

Playback& Playback::OnEvent(std::string name, Action callback) {
  if (!callback) return *this;
  return OnEvent([name = std::move(name), callback = std::move(callback)](std::string_view fired) {
    if (fired == name) callback();
  });
}

// For a looping clip of length 1 at 0.75, a step of 2.5 completes at 0.25, 1.25 and 2.25 and comes
// to rest at 0.25. The negated test also turns away a step that is not a number.
void Playback::Advance(float seconds) {
  float left = seconds * _speed;
  if (!(left > 0)) return;
  while (!_ended) {
    const float remaining = _clip.length - _position;
    const bool completes = left >= remaining;
    _position = completes ? _clip.length : _position + left;
    FireEventsUpTo(_position);
    if (!completes || _ended) return;

    // Set before the callback, which thus sees a clip that plays once as ended. A callback may
    // also `End` a looping clip, which then stays at its last position.
    _ended = !_loop;
    Call(_onComplete);
    if (_ended) return;
    _position = 0;
    _nextEvent = 0;
    // A clip too short to use up any of the frame loops once a frame.
    if (left - _clip.length == left) return;
    left -= remaining;
  }
}

// Takes in events at exactly `time`, so one at the clip's very end still fires. `_ended` is asked
// again for each listener, since the one before may have ended the playback.
void Playback::FireEventsUpTo(float time) {
  while (_nextEvent < _clip.events.size() && _clip.events[_nextEvent].time <= time) {
    const std::string& name = _clip.events[_nextEvent++].name;
    for (const auto& listener : _onEvent) {
      if (!_ended) Guarded(listener, name);
    }
  }
}

}  // namespace roost
