#pragma once

#include <vector>

#include "economy/balances/owed_rewards.h"
#include "economy/store/goods.h"
#include "framework/analytics_types.h"

namespace roost {

struct PIAPPack;

/// Whether the player's balances can take each of `goods` whole, on top of what is owed to them.
bool HasRoomFor(const Goods& goods);

/// Goods on their way to the player. Making one credits the boosters, lives and shards and puts the
/// coins and tickets on record as owed, so nothing is lost if the show that follows is cut short.
/// It may be copied into callbacks: the goods arrive once.
class Delivery {
 public:
  explicit Delivery(const Goods& goods, CoinLocation coinLocation = CoinLocation::None);
  /// Also counts the pack's boosters as earned.
  explicit Delivery(const PIAPPack& pack);

  /// Queues an icon for the home screen's pay-out for each of `kinds` that the goods hold. The
  /// pay-out credits the tickets.
  void QueueIcons(const std::vector<REWARDGAINTYPE>& kinds) const;
  /// Queues the lives, boosters and tickets, in that order.
  void QueueIcons() const;

  void FlyCoins() const;
  void CreditTickets() const;
  /// Shows the goods in the reward banner, and then the coins; only those where there is no banner.
  void ShowBanner() const;

 private:
  int AmountOf(REWARDGAINTYPE kind) const;

  Goods _goods;
  int _livesAdded = 0;
  Debt _coins;
  Debt _tickets;
};

}  // namespace roost
