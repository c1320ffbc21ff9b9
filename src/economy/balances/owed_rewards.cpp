/*
 * Keeps a stored ledger of granted goods and credits each entry once. `Record` adds an entry and
 * hands out its id; `Pay` looks that id up, strikes the entry off and passes the goods to
 * `CreditBalance`, which picks the controller for their kind. No ledger stays in memory between
 * calls: each one loads it, and those that change it save it again.
 */
#include "economy/balances/owed_rewards.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/player/player_data.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/crown_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/shard_controller.h"
#include "economy/balances/star_controller.h"
#include "economy/balances/token_controller.h"
#include "platform/storage/stored_record.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

constexpr std::string_view kKey = "owed_rewards";

struct Entry {
  int id = 0;
  REWARDGAINTYPE type = REWARDGAINTYPE::Coins;
  int value = 0;
  CoinLocation source = CoinLocation::None;
  JSON_MEMBERS(id, type, value, source)
};

struct Ledger {
  /// Ids are not used twice, so a late copy of a settled debt cannot take a newer one's place.
  int lastId = 0;
  std::vector<Entry> entries;
  JSON_MEMBERS(lastId, entries)
};

Ledger Load() { return LoadRecord<Ledger>(kKey).value_or(Ledger{}); }

}  // namespace

Debt OwedRewards::Record(LevelReward goods, CoinLocation source) {
  Ledger ledger = Load();
  // Ids run from 1 up, leaving 0 for unrecorded goods. A last id of 0 gives 1, and the largest int
  // wraps to 1 instead of overflowing.
  ledger.lastId = std::max(ledger.lastId, 0) % std::numeric_limits<int>::max() + 1;
  ledger.entries.push_back({ledger.lastId, goods.type, goods.value, source});
  SaveRecord(kKey, ledger);
  return {ledger.lastId, goods};
}

void OwedRewards::Pay(const Debt& debt) {
  Ledger ledger = Load();
  const auto entry = std::ranges::find(ledger.entries, debt.id, &Entry::id);
  if (entry == ledger.entries.end()) return;
  // Copied because `erase` invalidates the iterator. What is credited comes from the ledger, not
  // from the caller's `debt`.
  const Entry due = *entry;
  ledger.entries.erase(entry);
  // Saved before anything is credited, so a second `Pay` with the same id finds no entry.
  SaveRecord(kKey, ledger);
  if (due.value <= 0) return;
  if (due.source != CoinLocation::None)
    GlobalEventManager::Instance().UpdateCoinParams(due.value, due.source);
  CreditBalance({due.type, due.value});
}

void OwedRewards::SettleAll() {
  // The loop walks its own loaded copy, so `Pay` can remove entries from the stored ledger
  // meanwhile.
  for (const Entry& entry : Load().entries) Pay({entry.id, {entry.type, entry.value}});
}

bool OwedRewards::IsEmpty() { return Load().entries.empty(); }

std::int64_t OwedRewards::Total(REWARDGAINTYPE type) {
  std::int64_t total = 0;
  for (const Entry& entry : Load().entries) {
    // Negative values count as 0, in line with `Pay`, which credits nothing for them.
    if (entry.type == type) total += std::max(entry.value, 0);
  }
  return total;
}

void CreditBalance(LevelReward goods) {
  switch (goods.type) {
    case REWARDGAINTYPE::Coins:
      return CurrencyController::EarnCoin(goods.value);
    case REWARDGAINTYPE::AdTicket:
      return AdTicketController::EarnAdTicket(goods.value);
    case REWARDGAINTYPE::Shard:
      return ShardController::EarnShard(goods.value);
    case REWARDGAINTYPE::ShardToken:
      return TokenController::EarnToken(goods.value);
    case REWARDGAINTYPE::SkinCrown:
      return CrownController::EarnCrown(goods.value);
    case REWARDGAINTYPE::Candy:
      return PlayerData::UpdateCandyChristMas(goods.value);
    case REWARDGAINTYPE::Star:
      return StarController::EarnStar(goods.value);
    default:
      return;
  }
}

}  // namespace roost
