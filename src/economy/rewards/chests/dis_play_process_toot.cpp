/*
 * Binds a slider and a label, and writes the label as a value over ValueMax.
 */
#include "economy/rewards/chests/dis_play_process_toot.h"

#include "platform/core/format.h"
#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(DisPlayProcessToot);

void DisPlayProcessToot::Bind(Binder& bind) {
  bind.Field("processbar", _processbar);
  bind.Field("processText", _processText);
}

// Leaves the slider alone; callers move it through Processbar. ValueMax must be set first: with
// 10, a value of 7 reads "7/10".
void DisPlayProcessToot::SetValueMin(int value) {
  _processText->SetText(Format("{0}/{1}", value, ValueMax));
}

}  // namespace roost
