#include "economy/seasons/popup_pack_event.h"

#include "framework/action_event.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

/// Lifts the balance bar over the window and clears the counters it does not sell, or the reverse.
void FrameBalances(bool framed) {
  ActionEvent::OnDisPlayBalanceStar(!framed);
  ActionEvent::OnDisplayBalanceLive(!framed);
  ActionEvent::OnSetLayerCanvasBallance(framed);
}

}  // namespace

ROOST_COMPONENT(PopupPackEvent);

void PopupPackEvent::Bind(Binder& bind) { bind.Handler("Close", &PopupPackEvent::Close); }

void PopupPackEvent::Show() {
  FrameBalances(true);
  SingletonPopup::Show();
}

void PopupPackEvent::Close() {
  if (IsGone()) return;
  Hide([] { FrameBalances(false); });
}

void PopupPackEvent::OnClickBuyPack() { Close(); }

}  // namespace roost
