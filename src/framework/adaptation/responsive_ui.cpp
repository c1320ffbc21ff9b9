/*
 * Adds the bound offset, on first activation, to the position recorded in `OnCreate`; a 500 by
 * 1000 canvas already qualifies.
 */
#include "framework/adaptation/responsive_ui.h"

#include "platform/layout/binder.h"
#include "platform/scene/stage.h"

namespace roost {

ROOST_COMPONENT(ResponsiveUI);

void ResponsiveUI::Bind(Binder& bind) { bind.Field("offset", _offset); }

void ResponsiveUI::OnFirstActive() {
  const Vec2 screen = Stage::CanvasSize();
  if (screen.y >= 2 * screen.x) GetNode().anchoredPosition = _normalAnchor + _offset;
}

}  // namespace roost
