/*
 * Shifts a sky layer by a share of the content's height, measured from where the layer stood at
 * creation.
 */
#include "events/balloon_race/scroll_background.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ScrollBackground);

void ScrollBackground::Bind(Binder& bind) {
  bind.Field("contentTrans", _contentTrans);
  bind.Field("isDecor", _isDecor);
  bind.Field("parallaxEfect", parallaxEfect);
}

void ScrollBackground::OnCreate() { _start = GetNode().anchoredPosition.y; }

void ScrollBackground::MoveMent() {
  const float content = _contentTrans->anchoredPosition.y;
  // With a factor of 0.5 and a start of 200, a decor layer stays put while the content is above
  // 400.
  if (_isDecor && _start < content * (1 - parallaxEfect)) return;
  GetNode().anchoredPosition.y = content * parallaxEfect + _start;
}

}  // namespace roost
