#pragma once

namespace roost {

/// How a motion spends its time. `In` starts gently, `Out` ends gently.
// clang-format off
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  Spring,
};
// clang-format on

/// How far a motion has come after the fraction `t` of its time: exactly 0 up to the start and
/// exactly 1 from the end on. Back, Elastic and Spring overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace roost
