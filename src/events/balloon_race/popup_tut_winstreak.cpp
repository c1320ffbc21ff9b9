/*
 * Connects the tutorial popup's "Show" and "Hide" layout handlers to the popup's own methods.
 */
#include "events/balloon_race/popup_tut_winstreak.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutWinstreak);

void PopupTutWinstreak::Bind(Binder& bind) {
  bind.Handler("Show", [this] { Show(); });
  bind.Handler("Hide", [this] { Hide(); });
}

}  // namespace roost
