/*
 * Maps a booster type to its stored count and passes each grant through one sequence: count it as
 * earned, add it to the stock, refresh the buttons.
 */
#include "level/boosters/boosters.h"

#include <stdexcept>

#include "data/player/player_data.h"
#include "level/boosters/booster_manager.h"
#include "services/analytics/global_event_manager.h"

namespace roost::Boosters {

const StoredInt& Stock(BoosterType type) {
  switch (type) {
    case BoosterType::RuleBreaker:
      return PlayerData::HintNumber;
    case BoosterType::Branch:
      return PlayerData::BranchNumber;
    case BoosterType::Undo:
      return PlayerData::RedoNumber;
    default:
      throw std::invalid_argument("This booster has no stock");
  }
}

void CountEarned(int amount, BoosterLocation source) {
  // The counter's event carries these values, so they go first.
  GlobalEventManager::Instance().UpdateBoosterParams(amount, source);
  PlayerData::CountTotalBoosterEarned.Add(amount);
}

void Grant(BoosterType type, int amount, BoosterLocation source) {
  // Looked up first, so a type without a stock throws before anything is counted.
  const StoredInt& stock = Stock(type);
  CountEarned(amount, source);
  stock.Add(amount);
  // Must follow the addition, because the buttons read the stock anew.
  if (auto* buttons = BoosterManager::Find()) buttons->UpdateAllBoostersAmount();
}

}  // namespace roost::Boosters
