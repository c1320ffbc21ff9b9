#pragma once

#include "events/gifts/gift_type.h"

/// How the gifts hand out boosters, which have no flight: they are counted at once.
namespace roost::GiftGrants {

/// Adds `count` of the booster that `kind` names; coins are not a booster and add nothing.
void AddBooster(GiftType kind, int count);

}  // namespace roost::GiftGrants
