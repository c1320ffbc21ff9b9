#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig_definition.h"
#include "platform/core/event.h"

namespace roost {

/// One run of a rig's clip: its clock and its listeners. Set it up in the statement that starts it;
/// it is gone once another clip has replaced it.
class Playback {
 public:
  Playback(const RigClip& clip, bool loop) : _clip(clip), _loop(loop) {}

  Playback& SetSpeed(float speed);

  /// Runs at the end of the clip and of every loop, also when one frame holds several.
  Playback& OnComplete(Action callback);

  /// Runs for each event of the clip, or only for those called `name`.
  Playback& OnEvent(std::function<void(std::string_view name)> callback);
  Playback& OnEvent(std::string name, Action callback);

  const RigClip& Clip() const { return _clip; }
  float Position() const { return _position; }
  bool HasEnded() const { return _ended; }

  /// Moves on and tells the listeners, any of which may `End` this playback.
  void Advance(float seconds);

  /// Holds the clip where it is. No listener hears any more of it.
  void End() { _ended = true; }

 private:
  void FireEventsUpTo(float time);

  const RigClip& _clip;
  bool _loop;
  bool _ended = false;
  float _speed = 1;
  float _position = 0;
  std::size_t _nextEvent = 0;
  Action _onComplete;
  std::vector<std::function<void(std::string_view)>> _onEvent;
};

}  // namespace roost
