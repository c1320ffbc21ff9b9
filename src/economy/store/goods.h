#pragma once

#include "platform/core/json_record.h"

namespace roost {

/// What a pack or a gift holds.
struct Goods {
  int coins = 0;
  int hints = 0;
  int branches = 0;
  int undos = 0;
  int tickets = 0;
  int shards = 0;
  int infiniteMinutes = 0;
  bool refillsLives = false;

  int BoosterCount() const { return hints + branches + undos; }

  JSON_MEMBERS(coins, hints, branches, undos, tickets, shards, infiniteMinutes, refillsLives)
};

}  // namespace roost
