/*
 * Loads the chest table on first use and looks up the wins that a chest needs.
 */
#include "economy/rewards/chests/process_gift_coin_data.h"

#include <algorithm>

namespace roost {

const ProcessGiftCoinData& ProcessGiftCoinData::Instance() {
  static const auto table = LoadTable<ProcessGiftCoinData>("tables/coin_chest.json");
  return table;
}

int ProcessGiftCoinData::Threshold(int index) const {
  // Has to come first: with an empty table, clamp would get an upper bound of -1, below its lower
  // one.
  if (MaxValue.empty()) return 1;
  return std::max(MaxValue[std::clamp(index, 0, MaxProcess() - 1)], 1);
}

}  // namespace roost
