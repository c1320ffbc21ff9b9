#pragma once

#include <string_view>

#include "data/hub/user_tutorial_data.h"
#include "framework/analytics_types.h"
#include "framework/game_types.h"
#include "platform/core/event.h"

namespace roost {

/// The terms on which one booster is sold.
struct BoosterOffer {
  /// Throws for a booster that is not sold.
  static const BoosterOffer& Of(BoosterType type);

  /// Every amount but the small pack's is a large pack.
  int PriceOf(int amount) const { return amount == smallAmount ? smallPrice : largePrice; }

  BoosterType type;
  std::string_view titleKey;
  std::string_view achievement;
  int smallAmount;
  int smallPrice;
  int largePrice;
  /// How many a video or an ad ticket gives.
  int number;
  bool takesTickets;
  AdLocation placement;
  bool UserTutorialData::* introduced;
  void (*markIntroduced)();
  /// Draws the eye to the booster's button after a grant; null for one that arrives quietly.
  const Event<>* suggestion;
};

}  // namespace roost
