#pragma once

/// The shape of the screen, in terms of a layout 640 units wide and 1136 high.
namespace roost::Screen {

/// Width over height.
inline constexpr float STANDARD_SCREEN_RATIO = 0.5625F;

/// 1 when a layout should match the screen's height, 0 when its width.
float GetCanvasScalerMatch();
float GetLogicScreenHeight();

}  // namespace roost::Screen
