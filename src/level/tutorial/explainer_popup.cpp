/*
 * Binds the one handler these popups share, so a subclass that overrides Bind must call this one
 * too.
 */
#include "level/tutorial/explainer_popup.h"

#include "platform/layout/binder.h"

namespace roost {

void ExplainerPopup::Bind(Binder& bind) { bind.Handler("Close", &ExplainerPopup::Close); }

}  // namespace roost
