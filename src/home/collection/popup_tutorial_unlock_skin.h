#pragma once

#include "framework/popups/singleton_popup.h"
#include "home/collection/currency_tutorial.h"

namespace roost {

/// Tells how to earn the crowns that a skin costs: opened when they fall short.
class PopupTutorialUnlockSkin : public SingletonPopup<PopupTutorialUnlockSkin, CurrencyTutorial> {};

}  // namespace roost
