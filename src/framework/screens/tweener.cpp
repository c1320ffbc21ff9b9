/*
 * Measures real time since `Play` and hands it to `ApplyProgress` each frame as a fraction of the
 * duration, then calls `OnEndAnimation` once at the end.
 */
#include "framework/screens/tweener.h"

#include "platform/animation/ease.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"

namespace roost {

Tweener::EasingFunction Tweener::GetEasingFunction(EaseType type) {
  constexpr std::string_view kPrefix = "ease";
  const std::string_view name = EnumName(type);
  Ease ease = type == EaseType::spring ? Ease::Spring : Ease::Linear;
  // `easeInQuad` is looked up as `InQuad`. `linear` and `spring` lack the prefix and keep the
  // value set above.
  if (name.starts_with(kPrefix)) ParseValue(name.substr(kPrefix.size()), ease);
  return [ease](float start, float end, float t) { return Lerp(start, end, Evaluate(ease, t)); };
}

float Tweener::clerp(float start, float end, float value) {
  // The remainder lies within -180 to 180: from 350 to 10 it is 20, so halfway gives 360, which is
  // not wrapped.
  return start + std::remainder(end - start, 360.F) * value;
}

float Tweener::punch(float amplitude, float value) {
  constexpr float kPeriod = 0.3F;
  // The decaying sine is not quite zero at 1, so the ends are cut to exactly 0.
  if (value <= 0 || value >= 1) return 0;
  return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * kPi / kPeriod);
}

void Tweener::Play() {
  _isPlaying = true;
  _startTime = Time::RealNow();
}

void Tweener::Stop(bool reportEnd) {
  // Cleared first, so that `OnEndAnimation` can call `Play` again.
  _isPlaying = false;
  if (reportEnd) OnEndAnimation();
}

void Tweener::UpdateProgress() {
  if (!_isPlaying) return;
  const auto elapsed = static_cast<float>(Time::RealNow() - _startTime);
  const bool ended = elapsed >= _animationDuration;
  // The last step is exactly 1 however late the frame, and a zero duration never reaches the
  // division.
  ApplyProgress(ended ? 1 : elapsed / _animationDuration);
  if (ended) Stop(true);
}

}  // namespace roost
