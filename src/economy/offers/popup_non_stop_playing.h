#pragma once

#include <string_view>

#include "economy/offers/packs/offer_pack.h"

namespace roost {

/// The coin pack that opens in place of any purchase for which the player lacks the coins.
class PopupNonStopPlaying : public OfferPack<PopupNonStopPlaying> {
 public:
  /// The offer is the same wherever it is opened from.
  void Show(std::string_view /*openFrom*/ = {}) { OfferPack::Show(); }
};

}  // namespace roost
