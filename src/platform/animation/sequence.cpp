/*
 * Builds a timeline by handing tweens to the sequence's own state, which drives them from then on.
 * `Append` moves the mark `lastAppended` to the present end and `Join` places at that mark, so the
 * order of the calls decides where a tween lands.
 */
#include "platform/animation/sequence.h"

#include "platform/animation/tween_state.h"
#include "platform/animation/tweens.h"

namespace roost {

Sequence::Sequence() : Tween(TweenState::Start(0)) { SetEase(Ease::Linear); }

Sequence& Sequence::Append(const Tween& tween) {
  // After appending 2 s and then 1 s the mark is 2, so a `Join` starts at 2.
  if (const auto state = State()) state->lastAppended = state->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  const auto state = State();
  if (state && tween.IsActive()) state->Adopt(state->lastAppended, tween.State());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  const auto state = State();
  if (state && tween.IsActive()) state->Adopt(std::max(0.F, atSeconds), tween.State());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Tweens::Delay(seconds, {})); }

Sequence& Sequence::AppendCallback(Action callback) {
  return Append(Tweens::Delay(0, std::move(callback)));
}

Sequence& Sequence::InsertCallback(float atSeconds, Action callback) {
  return Insert(atSeconds, Tweens::Delay(0, std::move(callback)));
}

}  // namespace roost
