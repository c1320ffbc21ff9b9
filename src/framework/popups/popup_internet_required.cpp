#include "framework/popups/popup_internet_required.h"

#include "framework/global_setting.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupInternetRequired);

void PopupInternetRequired::Bind(Binder& bind) {
  bind.Handler("Close", &PopupInternetRequired::Close);
}

void PopupInternetRequired::Close() {
  if (GlobalSetting::NetworkRequirement()) Hide();
}

}  // namespace roost
