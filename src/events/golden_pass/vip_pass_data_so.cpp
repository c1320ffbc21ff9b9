/*
 * Loads the tier table on first use, shares that one copy afterwards, and checks each tier number
 * against the rows before reading its eggs.
 */
#include "events/golden_pass/vip_pass_data_so.h"

#include "platform/core/log.h"

namespace roost {

const VipPassDataSO& VipPassDataSO::Instance() {
  static const auto table = LoadTable<VipPassDataSO>("tables/golden_pass.json");
  return table;
}

int VipPassDataSO::EggOf(int level) const {
  if (level < 0 || level >= RowCount()) {
    Log::Error(Format("the golden pass has no tier {0}", level));
    return 0;
  }
  return ProcessVipassesData[static_cast<std::size_t>(level)].Egg;
}

}  // namespace roost
