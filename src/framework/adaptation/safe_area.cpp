/*
 * Turns the safe rectangle into anchor fractions on first activation: on a canvas 1000 high, a
 * safe span from 50 to 950 gives 0.05 and 0.95.
 */
#include "framework/adaptation/safe_area.h"

#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {

ROOST_COMPONENT(SafeArea);

void SafeArea::Bind(Binder& bind) { bind.Optional("safeAreaTransform", _safeAreaTransform); }

void SafeArea::OnFirstActive() {
  Node& node = _safeAreaTransform ? *_safeAreaTransform : GetNode();
  const Rect safe = Stage::SafeRect();
  const Vec2 canvas = Stage::CanvasSize();
  node.anchorMin = {safe.min.x / canvas.x, safe.min.y / canvas.y};
  node.anchorMax = {safe.max.x / canvas.x, safe.max.y / canvas.y};
}

}  // namespace roost
