#pragma once

#include <cstdint>

#include "framework/analytics_types.h"
#include "framework/game_types.h"

namespace roost {

/// Goods that have been granted but not yet credited. It may be copied freely: however many copies
/// are paid, the goods arrive once.
struct Debt {
  /// 0 for goods that were never recorded.
  int id = 0;
  LevelReward goods;
};

/// The stored record of what the player is owed. Goods wait here while their animation plays, so
/// that neither a change of screen nor the end of the game can lose them.
namespace OwedRewards {

/// For coins, ad tickets, shards, tokens, crowns, stars and candy. Coins with a `source` are
/// reported to analytics as coming from there, however late they are paid.
Debt Record(LevelReward goods, CoinLocation source = CoinLocation::None);

/// Credits the goods and strikes them off, unless that has been done already.
void Pay(const Debt& debt);

/// Pays everything. Each screen's balance bar does so when it opens.
void SettleAll();

bool IsEmpty();

/// The sum of what is on record of one kind.
std::int64_t Total(REWARDGAINTYPE type);

}  // namespace OwedRewards

/// Adds `goods` to their balance, with a counting label where there is one. Kinds that have no
/// balance bar are left alone: whoever grants those credits them.
void CreditBalance(LevelReward goods);

}  // namespace roost
