#pragma once

#include "platform/animation/tween.h"

namespace roost {

/// Tweens and calls on one timeline, itself a tween. Set a member's delay and loops before adding
/// it, and the sequence's own settings last:
///
///     Sequence().Append(rise).Join(fade).AppendCallback(pay).OnComplete(close);
///
/// It is dropped with its owner, or when every node that it moves has been destroyed.
class Sequence : public Tween {
 public:
  /// Starts an empty sequence. To keep one for later, keep it as a `Tween`.
  Sequence();

  /// Plays `tween` after all that was added so far.
  Sequence& Append(const Tween& tween);
  /// Plays `tween` alongside the one last appended.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);

  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float atSeconds, Action callback);
};

}  // namespace roost
