/*
 * Adds to the shared level announcement a handler that opens the hidden-bird card.
 */
#include "level/intros/popup_hidden_birds.h"

#include "level/intros/mode_cards.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(PopupHiddenBirds);

void PopupHiddenBirds::Bind(Binder& bind) {
  // Keeps the base's label and handlers.
  ModeIntro::Bind(bind);
  bind.Handler("ShowHiddenBirdTut", [] { PopupHiddenBirdTut::Instance().Show(); });
}

}  // namespace roost
