#pragma once

namespace roost {

/// What a slot of the lucky wheel gives. Only some of them pay; the others are kept for old tables.
enum class REWARDTYPE {
  HINT,
  BONUSBRANCH,
  BRANCH,
  UNDO,
  COIN,
  SKINSHARD,
  SKINCROWN,
  LIVEINFINITE,
  LIVENUMBER,
  SKINTOKEN,
  ADTICKET
};

/// One slot of the wheel: the id that the odds draw, the angle at which it stands under the
/// pointer, and its prize (minutes, for infinite lives).
struct LuckyWheelReward {
  int id = 0;
  float posZ = 0;
  REWARDTYPE rewardType = REWARDTYPE::COIN;
  int rewardValue = 0;
};

}  // namespace roost
