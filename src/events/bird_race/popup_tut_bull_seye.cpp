/*
 * Connects the tutorial popup's close handler; showing and hiding come from its base.
 */
#include "events/bird_race/popup_tut_bull_seye.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutBullSeye);

void PopupTutBullSeye::Bind(Binder& bind) { bind.Handler("Close", &PopupTutBullSeye::Close); }

}  // namespace roost
