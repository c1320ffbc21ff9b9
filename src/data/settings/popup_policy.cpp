/*
 * Shows the privacy text; closing it hides the popup first and opens the settings from the
 * callback.
 */
#include "data/settings/popup_policy.h"

#include "data/settings/popup_setting.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupPolicy);

void PopupPolicy::Bind(Binder& bind) {
  bind.Handler("CloseToSetting", &PopupPolicy::CloseToSetting);
}

void PopupPolicy::CloseToSetting() {
  Close([] { PopupSetting::Instance().Show(); });
}

}  // namespace roost
