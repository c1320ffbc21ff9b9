/*
 * Maps each booster kind to its stored counter and adds to it at once; coins have no counter here,
 * so they only log an error.
 */
#include "events/gifts/gift_grants.h"

#include "data/player/player_data.h"
#include "platform/core/log.h"

namespace roost::GiftGrants {

void AddBooster(GiftType kind, int count) {
  switch (kind) {
    case GiftType::BACK:
      return PlayerData::RedoNumber.Add(count);
    case GiftType::HINT:
      return PlayerData::HintNumber.Add(count);
    case GiftType::BRANK:
      return PlayerData::BranchNumber.Add(count);
    case GiftType::COINS:
      return Log::Error("Coins are no booster");
  }
}

}  // namespace roost::GiftGrants
