#include "framework/helpers/function_common.h"

#include "platform/animation/tweens.h"
#include "platform/core/numbers.h"
#include "platform/scene/screens.h"
#include "platform/scene/stage.h"

namespace roost::FunctionCommon {
namespace {

float DegreesOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / kRadiansPerDegree; }

}  // namespace

Tween ChangeValueInt(int startValue, int endValue, float speed, float delay,
                     std::function<void(int)> onUpdate) {
  const auto count = [=](float progress) {
    Call(onUpdate, RoundToInt(std::lerp(startValue, endValue, double{progress})));
  };
  return Tweens::Value(0, 1, speed, count).SetDelay(delay);
}

Tween ChangeValueFloat(float startValue, float endValue, float speed,
                       std::function<void(float)> onUpdate, Action onComplete) {
  return Tweens::Value(startValue, endValue, speed, std::move(onUpdate))
      .SetEase(Ease::Linear)
      .OnComplete(std::move(onComplete));
}

Tween DelayTime(float time, Action onDone) { return Tweens::Delay(time, std::move(onDone)); }

DateTime EndOfDay(DateTime theDate) {
  return theDate.Date() + TimeSpan::FromTicks(TimeSpan::kTicksPerDay - 1);
}

Node* mainCam() { return Screens::Main(); }

Tween ShakeCam(float duration, float strength, int vibrato) {
  return mainCam() ? Tweens::Shake(mainCam(), {strength, strength}, duration, vibrato) : Tween();
}

float ScreenHeight() { return Stage::CanvasSize().y; }

float ScreenRatio() { return Stage::CanvasSize().y / Stage::CanvasSize().x; }

float newRatio() { return ScreenRatio() / (kReferenceCanvas.y / kReferenceCanvas.x); }

int LoadRandomByWeight(const std::vector<float>& weights) {
  if (weights.empty()) return -1;
  std::vector<float> sums;
  std::partial_sum(weights.begin(), weights.end(), std::back_inserter(sums));
  const float drawn = Random(0, sums.back());
  const auto reached = std::ranges::find_if(sums, [drawn](float sum) { return sum >= drawn; });
  const auto index = static_cast<int>(std::min(reached, sums.end() - 1) - sums.begin());
  Log::Info(Format("{0} {1} {2} {3}", drawn, index, sums.back(), sums.size()));
  return index;
}

Vec2 RandomPointInCircle(Vec2 center, float radius) {
  const float distance = radius * std::sqrt(Random::Value());
  return center + GetUnitOnCircle(Random(0, 360), distance);
}

Vec2 GetUnitOnCircle(float angleDegrees, float radius) {
  return Affine::From({}, angleDegrees, {radius, radius}).xAxis;
}

void LookAtAxisX2D(Node& node, Vec2 target) {
  node.rotation = DegreesOf(target - node.WorldPosition());
}

void LookAtAxisY2D(Node& node, Vec2 target) {
  const Vec2 direction = target - node.WorldPosition();
  node.rotation = DegreesOf({direction.y, -direction.x});
}

void LookAt2D(Node& node, Vec2 forward) {
  node.rotation = DegreesOf(node.Parent()->WorldTransform().Inverse().ApplyToVector(forward));
}

}  // namespace roost::FunctionCommon
