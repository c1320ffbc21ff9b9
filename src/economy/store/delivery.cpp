/*
 * Credits bought or given goods to the player and then drives the show that presents them.
 * Constructing a `Delivery` does the crediting: boosters, lives and shards go in at once, while
 * coins and tickets become recorded debts. The later calls fly the coins, pay the tickets, queue
 * icons or raise the banner, using the amounts and debts kept in the object. `HasRoomFor` is a
 * separate check, to be made before construction, since the constructors do not make it.
 */
#include "economy/store/delivery.h"

#include <limits>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/live.h"
#include "economy/balances/shard_controller.h"
#include "economy/rewards/reward_gain.h"
#include "economy/store/catalogue.h"
#include "framework/action_event.h"
#include "level/boosters/booster_manager.h"
#include "level/boosters/boosters.h"

namespace roost {

namespace {

using enum REWARDGAINTYPE;

/// The reward banner's icons, in the order of their ids.
constexpr REWARDGAINTYPE kBannerIcons[] = {Undo, RuleBreaker, Full_Branch, LiveTime, Shard};

/// What waits of one kind, on record or in the home pay-out's queue.
std::int64_t Owed(REWARDGAINTYPE kind) {
  std::int64_t owed = OwedRewards::Total(kind);
  for (const Debt& queued : RewardGain::RewardGainQueue.Items()) {
    // One with an id is on record already.
    if (queued.id == 0 && queued.goods.type == kind) owed += queued.goods.value;
  }
  return owed;
}

bool Fits(int balance, REWARDGAINTYPE kind, int more) {
  // `Owed` returns 64 bits, so the sum itself cannot wrap. With a balance of 2147483600, 40 owed
  // and 8 more, it comes to 2147483648, one above the largest `int`, and the goods do not fit. A
  // kind the goods lack passes whatever the balance.
  return more <= 0 || balance + Owed(kind) + more <= std::numeric_limits<int>::max();
}

}  // namespace

bool HasRoomFor(const Goods& goods) {
  return Fits(PlayerData::TotalCoin.Get(), Coins, goods.coins) &&
         Fits(PlayerData::AdTicket.Get(), AdTicket, goods.tickets) &&
         Fits(PlayerData::HintNumber.Get(), RuleBreaker, goods.hints) &&
         Fits(PlayerData::BranchNumber.Get(), Full_Branch, goods.branches) &&
         Fits(PlayerData::RedoNumber.Get(), Undo, goods.undos) &&
         Fits(PlayerData::BirdShards, Shard, goods.shards);
}

Delivery::Delivery(const Goods& goods, CoinLocation coinLocation) : _goods(goods) {
  Live& lives = DataManager::Live();
  if (goods.refillsLives) {
    // Must be worked out before the lives are updated, since `AmountOf` reports it later. With a
    // maximum of 5 and 2 lives left it is 3; with all 5 it is 0.
    _livesAdded = lives.MaxLive() - lives.CurrentLive();
    lives.UpdateNumLive(_livesAdded);
  }
  if (goods.infiniteMinutes > 0) lives.UseInFinityLive(goods.infiniteMinutes);
  PlayerData::HintNumber.Add(goods.hints);
  PlayerData::BranchNumber.Add(goods.branches);
  PlayerData::RedoNumber.Add(goods.undos);
  if (auto* buttons = BoosterManager::Find()) buttons->UpdateAllBoostersAmount();
  if (goods.shards > 0) ShardController::EarnShard(goods.shards);
  // The debt is kept so that `FlyCoins` can name this very record. Without coins it stays a
  // default `Debt`, and the test in `FlyCoins` keeps that from being used.
  if (goods.coins > 0) _coins = OwedRewards::Record({Coins, goods.coins}, coinLocation);
  if (goods.tickets > 0) _tickets = OwedRewards::Record({AdTicket, goods.tickets});
}

// The delegated constructor has credited everything before this body runs; only the count is added
// here. A pack of 2 hints, 1 branch and 3 undos counts as 6.
Delivery::Delivery(const PIAPPack& pack) : Delivery(pack.goods, pack.coinLocation) {
  const int boosters = pack.goods.BoosterCount();
  if (boosters > 0) Boosters::CountEarned(boosters, pack.boosterLocation);
}

int Delivery::AmountOf(REWARDGAINTYPE kind) const {
  switch (kind) {
    case LiveNumber:
      return _livesAdded;
    case LiveTime:
      return _goods.infiniteMinutes;
    case RuleBreaker:
      return _goods.hints;
    case Full_Branch:
      return _goods.branches;
    case Undo:
      return _goods.undos;
    case AdTicket:
      return _goods.tickets;
    case Shard:
      return _goods.shards;
    // Coins end up here, so naming them in `QueueIcons` queues nothing; they travel through
    // `FlyCoins`.
    default:
      return 0;
  }
}

void Delivery::QueueIcons(const std::vector<REWARDGAINTYPE>& kinds) const {
  for (const REWARDGAINTYPE kind : kinds) {
    // A refill flies its icon even when no life was missing.
    const bool isHeld = kind == LiveNumber ? _goods.refillsLives : AmountOf(kind) > 0;
    if (!isHeld) continue;
    if (kind == AdTicket) {
      // Tickets go in as their recorded debt, because they are still owed. The other kinds were
      // credited in the constructor and go in as plain amounts.
      RewardGain::AddRewardCollect(_tickets);
    } else {
      RewardGain::AddRewardCollect(LevelReward{kind, AmountOf(kind)});
    }
  }
}

void Delivery::QueueIcons() const {
  QueueIcons({LiveNumber, LiveTime, RuleBreaker, Full_Branch, Undo, AdTicket});
}

void Delivery::FlyCoins() const {
  if (_goods.coins > 0) CurrencyController::InitCoin(_coins);
}

void Delivery::CreditTickets() const {
  if (_goods.tickets > 0) OwedRewards::Pay(_tickets);
}

void Delivery::ShowBanner() const {
  // With no handler nobody would run the callback below, so the coins fly straight away.
  if (!ActionEvent::OnRewardBanner.HasHandlers()) return FlyCoins();
  std::vector<int> ids;
  // The id is the position in `kBannerIcons`, so reordering that array changes what the banner is
  // told. Goods with 2 undos and 10 shards give ids 0 and 4.
  for (int id = 0; id < std::ssize(kBannerIcons); ++id) {
    if (AmountOf(kBannerIcons[id]) > 0) ids.push_back(id);
  }
  // Captures a copy of the whole delivery, so the callback still works after this object is gone.
  ActionEvent::OnRewardBanner(ids, _goods.coins > 0, [*this] { FlyCoins(); });
}

}  // namespace roost
