/*
 * Switches a tab between its two looks by activating one node and deactivating the other;
 * `_notiObj` is switched independently of them.
 */
#include "framework/tabs/tab_button_base.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(TabButtonBase);

void TabButtonBase::BindBase(Binder& bind) {
  bind.Field("hideButton", _hideButton);
  bind.Field("showButton", _showButton);
  bind.Field("notiObj", _notiObj);
}

void TabButtonBase::ShowSelected(bool selected) {
  _hideButton->SetActive(!selected);
  _showButton->SetActive(selected);
}

void TabButtonBase::OnActiveNoti(bool active) { _notiObj->SetActive(active); }

}  // namespace roost
