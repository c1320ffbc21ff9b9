#pragma once

#include <memory>

#include "platform/animation/ease.h"
#include "platform/scene/component.h"

namespace roost {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// A number of loops that never runs out.
inline constexpr int kForever = -1;

/// A handle to a running tween; `Tweens` makes them. It may be copied and kept, and does nothing
/// when it is empty or its tween has ended.
///
/// A tween begins in the next tween phase of a frame, so it can be set up after it is made. It
/// reads its start value once its delay has passed, goes on while its node is inactive, and is
/// dropped when its node or its owner is destroyed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

  /// `OutQuad` by default; for a sequence `Linear`.
  Tween SetEase(Ease ease) const;
  /// The wait before the first loop.
  Tween SetDelay(float seconds) const;
  /// Each leg of a yo-yo counts as a loop.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Goes on while game time is slowed or held.
  Tween SetRealTime() const;
  /// Drops the tween once `owner` is destroyed, which lets its callbacks capture `owner`.
  Tween SetOwner(Ref<Component> owner) const;

  /// Runs when the delay has passed, before the start value is read.
  Tween OnStart(Action callback) const;
  /// Runs after every step, the last included.
  Tween OnUpdate(Action callback) const;
  /// Runs after the last loop.
  Tween OnComplete(Action callback) const;

  /// Ends the tween where it is, without its completion.
  void Kill() const;

  /// True until it has completed, been killed or been dropped.
  bool IsActive() const;

 protected:
  std::shared_ptr<TweenState> State() const { return _state.lock(); }

 private:
  friend class Sequence;

  template <class Change>
  Tween Changed(Change change) const;

  std::weak_ptr<TweenState> _state;
};

/// For timed steps: `co_await Finished(tween)` waits until the tween has ended in any way.
inline Wait Finished(Tween tween) {
  return Until([tween] { return !tween.IsActive(); });
}

}  // namespace roost
