#include "events/notice/popup_noti_event.h"

#include "economy/balances/currency_controller.h"
#include "framework/action_event.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupNotiEvent);

void PopupNotiEvent::Bind(Binder& bind) {
  bind.Field("t_coinValue", t_coinValue);
  bind.Field("coinValue", _coinValue);
  bind.Handler("OnClickClaim", &PopupNotiEvent::OnClickClaim);
  bind.Handler("Close", &PopupNotiEvent::Close);
}

void PopupNotiEvent::Init() { t_coinValue->SetText(Format("X{0}", _coinValue)); }

void PopupNotiEvent::OnClickClaim() {
  if (IsGone()) return;
  // On record as owed before the coins fly, so a kill mid-flight loses none.
  CurrencyController::InitCoin(_coinValue);
  ActionEvent::OnSetNotiEvent();
  Close();
}

void PopupNotiEvent::Close() {
  Hide([] {});
}

}  // namespace roost
