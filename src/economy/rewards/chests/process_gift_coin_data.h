#pragma once

#include <vector>

#include "platform/core/json_record.h"

namespace roost {

/// How many wins fill each coin chest, from tables/coin_chest.json. The last entry serves for ever.
struct ProcessGiftCoinData {
  static const ProcessGiftCoinData& Instance();

  std::vector<int> MaxValue;
  JSON_MEMBERS(MaxValue)

  int MaxProcess() const { return static_cast<int>(MaxValue.size()); }
  /// At least 1. An index outside the table means its nearer end.
  int Threshold(int index) const;
};

}  // namespace roost
