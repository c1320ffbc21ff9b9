#pragma once

#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "platform/storage/stored_value.h"

/// The player's stock of hints, extra branches and undos, and the one way to add to it.
namespace roost::Boosters {

/// Throws for a type that has no stock.
const StoredInt& Stock(BoosterType type);

/// Counts boosters as earned and reports where they came from, without touching a stock: for a pack
/// that reports all of its boosters as one number.
void CountEarned(int amount, BoosterLocation source);

/// Counts `amount` as earned, adds it to the stock, and shows it on the level's buttons, if any.
void Grant(BoosterType type, int amount, BoosterLocation source);

}  // namespace roost::Boosters
