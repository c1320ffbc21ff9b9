#pragma once

#include <string>

#include "platform/core/geometry.h"

/// What the game may ask about the machine and about itself.
namespace roost::Device {

/// The density of a screen that does not say its own: the base of the density buckets.
inline constexpr float kBaseDpi = 160;

/// The window as the player sees it, which the canvas hides from game code.
struct ScreenMetrics {
  /// Its real pixels, whatever the canvas extends to.
  Vec2 pixels{1080, 1920};
  /// Pixels an inch.
  float dpi = kBaseDpi;
};

/// Follows the window; until one opens, a 1080 x 1920 screen of the base density.
ScreenMetrics Screen();
void SetScreen(ScreenMetrics screen);

/// The device's language as two capitals, such as "EN": from the locale unless it was set.
std::string Language();
void SetLanguage(std::string code);

/// The game's version, such as "1.0.0".
std::string AppVersion();

}  // namespace roost::Device
