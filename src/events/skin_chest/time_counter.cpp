/*
 * Binds one label and, on first activation, fills it with the text that `EventSkinChest::TimeUp()`
 * returns at that moment.
 */
#include "events/skin_chest/time_counter.h"

#include "events/skin_chest/event_skin_chest.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {

ROOST_COMPONENT(TimeCounter);

void TimeCounter::Bind(Binder& bind) { bind.Field("textTimeCounter", textTimeCounter); }

void TimeCounter::OnFirstActive() { textTimeCounter->SetText(EventSkinChest::TimeUp()); }

}  // namespace roost
