/*
 * Adds a time limit, and a handler that opens the rescue card, to the shared level announcement.
 */
#include "level/intros/popup_time_limit.h"

#include "level/intros/mode_cards.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupTimeLimit);

void PopupTimeLimit::Bind(Binder& bind) {
  ModeIntro::Bind(bind);
  bind.Field("timeLimit", _timeLimit);
  bind.Handler("ShowBirdRescueTut", [] { PopupRescueTut::Instance().Show(); });
}

void PopupTimeLimit::Show(int seconds) {
  // Stays in plain seconds: 90 reads "90s", not minutes.
  _timeLimit->SetText(Format("{0}s", seconds));
  BasePopup::Show();
}

}  // namespace roost
