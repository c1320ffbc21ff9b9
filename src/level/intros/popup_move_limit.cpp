/*
 * Adds a move count, and a handler for its explanatory card, to the shared level announcement.
 */
#include "level/intros/popup_move_limit.h"

#include "level/intros/mode_cards.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(PopupMoveLimit);

void PopupMoveLimit::Bind(Binder& bind) {
  ModeIntro::Bind(bind);
  bind.Field("numberMove", _numberMove);
  bind.Handler("ShowMoveLimitTut", [] { PopupMoveLimitTut::Instance().Show(); });
}

void PopupMoveLimit::Show(int moves) {
  _numberMove->SetText(std::to_string(moves));
  // Qualified because Show(int) hides the base's overloads.
  BasePopup::Show();
}

}  // namespace roost
