#pragma once

#include "platform/core/event.h"

namespace roost {

class BasePopup;

bool IsOnHome();

/// Hides `popup` and then runs `next`. For a popup that was made only to grant a purchase, and so
/// has nothing to hide, `next` runs at once.
void HideThen(BasePopup& popup, Action next);

/// The banner ad that some offers show beneath them.
void ShowOfferBanner();
void HideOfferBanner();

}  // namespace roost
