/*
 * Keeps the chest's lock as a single stored date, the next opening time, and derives from it
 * whether the chest is open and how long the wait still is.
 */
#include "economy/rewards/free_coins/free_chest.h"

#include "data/config/preference_keys.h"
#include "economy/balances/countdown.h"
#include "platform/storage/stored_value.h"

namespace roost::FreeChest {
namespace {

constexpr StoredDate kNextOpen{Const::TIME_NEXT_OPEN_COIN_REWARD};

}  // namespace

// With no date stored, MinValue takes its place, so a chest that was never locked can be opened.
bool CanOpenChest() { return kNextOpen.Find().value_or(DateTime::MinValue()) <= DateTime::Now(); }

std::string NextOpenTime() {
  // A full hour would read "00:00".
  const DateTime latest = DateTime::Now().AddHours(1) - TimeSpan::FromTicks(1);
  return CountdownTo(std::min(kNextOpen.Get(), latest));
}

void UpdateTimeForNextOpen() { kNextOpen.Set(DateTime::Now().AddHours(1)); }

}  // namespace roost::FreeChest
