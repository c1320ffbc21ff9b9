#pragma once

#include <functional>

#include "platform/render/artwork.h"

using cairo_t = struct _cairo;

namespace roost {

/// Makes a bitmap of `area` at about `density` pixels a unit. `paint` draws in the area's units,
/// with y up.
Bitmap PaintBitmap(const Rect& area, float density, const std::function<void(cairo_t*)>& paint);

}  // namespace roost
