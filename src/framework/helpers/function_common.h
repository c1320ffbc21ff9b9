#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/helpers/list_helpers.h"
#include "platform/animation/tween.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/core/json_record.h"

/// Small helpers that every subsystem may use. Those for lists are in list_helpers.h.
namespace roost::FunctionCommon {

/// Counts from `startValue` to `endValue` in `speed` seconds. The tween belongs to nobody: give it
/// an owner, or wrap `onUpdate` in `Owned`.
Tween ChangeValueInt(int startValue, int endValue, float speed, float delay,
                     std::function<void(int)> onUpdate);
Tween ChangeValueFloat(float startValue, float endValue, float speed,
                       std::function<void(float)> onUpdate, Action onComplete);

/// Runs `onDone` after `time` seconds of game time, even when the screen has changed by then.
Tween DelayTime(float time, Action onDone);

inline DateTime StartOfDay(DateTime theDate) { return theDate.Date(); }
/// The last tick of that day.
DateTime EndOfDay(DateTime theDate);
constexpr int TotalSecondsInADay() { return 24 * 60 * 60; }

inline void DeleteAllChild(Node& target) { target.DestroyChildren(); }

/// What stands for the camera: the main screen's root, or null.
Node* mainCam();
Tween ShakeCam(float duration, float strength, int vibrato);

float ScreenHeight();
/// Height over width, and the same relative to 16:9.
float ScreenRatio();
float newRatio();

inline float Random(float min, float max) { return Random::Range(min, max); }
/// An index, each as likely as its weight; -1 when there is none.
int LoadRandomByWeight(const std::vector<float>& weights);
Vec2 RandomPointInCircle(Vec2 center, float radius);

/// Both ends count as inside.
constexpr bool InRange(double value, double min, double max) {
  return min <= value && value <= max;
}
constexpr bool Between(double value, double min, double max) { return InRange(value, min, max); }

Vec2 GetUnitOnCircle(float angleDegrees, float radius);

/// Each turns `node` so that the named axis points at `target` on the canvas.
void LookAtAxisX2D(Node& node, Vec2 target);
void LookAtAxisY2D(Node& node, Vec2 target);
/// Turns `node` so that its x axis runs along `forward` on the canvas, however its parent is
/// turned.
void LookAt2D(Node& node, Vec2 forward);

template <class T>
std::string ToJson(const T& record) {
  return roost::ToJson(record).ToString();
}

/// The default record when `json` holds none.
template <class T>
T FromJson(std::string_view json) {
  return ParseRecord<T>(json).value_or(T{});
}

/// Like `Format`, with the arguments in a list.
template <class T>
std::string FormatString(std::string_view pattern, const std::vector<T>& values) {
  std::vector<detail::FormatArgument> arguments;
  for (const T& value : values) arguments.push_back(detail::ToFormatArgument(value));
  return detail::FormatAll(pattern, arguments);
}

}  // namespace roost::FunctionCommon
