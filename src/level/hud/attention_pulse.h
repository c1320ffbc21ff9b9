#pragma once

#include "platform/animation/tweens.h"

namespace roost {

/// The throb with which the level screen draws the eye. Each beat takes twice `seconds`.
inline Tween AttentionPulse(Ref<Node> node, float seconds) {
  constexpr float kSwell = 1.1;
  constexpr int kLegs = 20;
  return Tweens::Scale(node, kSwell, seconds).SetEase(Ease::InQuad).SetLoops(kLegs, LoopType::Yoyo);
}

}  // namespace roost
