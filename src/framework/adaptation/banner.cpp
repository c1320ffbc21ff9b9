/*
 * Measures banner templates by building a sample, reading its height and destroying it, and picks
 * the adaptive or the standard one by the room left to the game.
 */
#include "framework/adaptation/banner.h"

#include "framework/adaptation/screen.h"
#include "platform/layout/template.h"
#include "platform/scene/stage.h"

namespace roost::Banner {
namespace {

/// The logic height that an adaptive banner must leave to the game.
constexpr float kRoomForTheGame = 1036;
constexpr float kFallbackHeight = 100;

float HeightOf(const Template& banner) {
  if (!banner.Exists()) return kFallbackHeight;
  Node& sample = banner.Build(Stage::Persistent());
  const float height = sample.Size().y;
  sample.Destroy();
  return height;
}

}  // namespace

float GetBannerHeight() {
  // On a 640 by 1136 canvas, an adaptive banner of 90 leaves 1046 and is kept; one of 120 leaves
  // 1016, so the standard height is used.
  const float adaptive = HeightOf(Template("outside/adaptive_banner"));
  const float room = Screen::GetLogicScreenHeight() * (1 - adaptive / Stage::CanvasSize().y);
  return room >= kRoomForTheGame ? adaptive : HeightOf(Template("outside/standard_banner"));
}

float GetBannerHeightRatio() { return GetBannerHeight() / Stage::CanvasSize().y; }

float GetSafeInsetBottom() { return Stage::SafeRect().min.y; }

}  // namespace roost::Banner
