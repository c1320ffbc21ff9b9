#pragma once

/// The room that the bottom of the screen must leave free, in canvas units.
namespace roost::Banner {

float GetBannerHeight();
/// As a fraction of the screen's height.
float GetBannerHeightRatio();
/// What rounded corners or a gesture bar take up.
float GetSafeInsetBottom();

}  // namespace roost::Banner
