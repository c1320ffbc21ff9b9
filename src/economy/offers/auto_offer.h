#pragma once

#include <optional>

#include "economy/offers/gifts/gifts.h"
#include "framework/analytics_types.h"

namespace roost {

/// The last step of the home screen's pay-out, which picks the one thing, if any, to put before the
/// player.
namespace AutoOffer {

struct GiftOffer {
  EnumGiftAwayType kind = EnumGiftAwayType::None;
  AdLocation location = AdLocation::None;
  bool isFree = false;
};

/// Also releases the input that the pay-out blocked, as `ReleaseInput` does. The home screen makes
/// it the end of its first pay-out only: a gift's grant pays out again, and would be offered again.
void ChooseAutoOffer();

/// Releases the input that the pay-out blocked, unless an area is being celebrated, whose reward
/// flow releases it. False when it leaves the input blocked.
bool ReleaseInput();

/// The gift due to a player who has played long or keeps losing.
std::optional<GiftOffer> GetHelpGift();

/// A gift of something that the player has run out of, at random.
std::optional<GiftOffer> GetGiftAway();

}  // namespace AutoOffer

}  // namespace roost
