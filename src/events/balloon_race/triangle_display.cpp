/*
 * Places the streak pointer and writes its number. The height is relative to the parent, so
 * PopupBalloonRace reparents the pointer before it calls SetPos.
 */
#include "events/balloon_race/triangle_display.h"

#include <string>

#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(TriangleDisplay);

void TriangleDisplay::Bind(Binder& bind) {
  bind.Field("textTriangle", _textTriangle);
  bind.Field("triangleLv", _triangleLv);
}

void TriangleDisplay::SetPos(float height, int value) {
  GetNode().anchoredPosition.y = height;
  _textTriangle->SetText(std::to_string(value));
}

}  // namespace roost
