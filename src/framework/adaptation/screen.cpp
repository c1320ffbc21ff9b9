/*
 * Derives layout scaling from the canvas ratio: from the standard ratio up the logic height stays
 * 1136, while a narrower 0.5 gives 640 / 0.5 = 1280.
 */
#include "framework/adaptation/screen.h"

#include "platform/scene/stage.h"

namespace roost::Screen {
namespace {

constexpr Vec2 kLogicSize{640, 1136};

float Ratio() { return Stage::CanvasSize().x / Stage::CanvasSize().y; }

}  // namespace

float GetCanvasScalerMatch() { return Ratio() >= STANDARD_SCREEN_RATIO ? 1 : 0; }

float GetLogicScreenHeight() {
  return Ratio() >= STANDARD_SCREEN_RATIO ? kLogicSize.y : kLogicSize.x / Ratio();
}

}  // namespace roost::Screen
