/*
 * Binds a ladder step's two numbers; ProcessBullSeye compares Index with the player's step.
 */
#include "events/bird_race/process_item_bull_seye.h"

#include "platform/layout/binder.h"

namespace roost {

ROOST_COMPONENT(ProcessItemBullSeye);

void ProcessItemBullSeye::Bind(Binder& bind) {
  bind.Field("Index", Index);
  bind.Field("ValueTarget", ValueTarget);
}

}  // namespace roost
