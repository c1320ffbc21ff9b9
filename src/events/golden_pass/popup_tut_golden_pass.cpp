/*
 * Connects the layout's Close handler to the tutorial popup, which hides it.
 */
#include "events/golden_pass/popup_tut_golden_pass.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupTutGoldenPass);

void PopupTutGoldenPass::Bind(Binder& bind) { bind.Handler("Close", &PopupTutGoldenPass::Close); }

}  // namespace roost
