#pragma once

#include "framework/popups/singleton_popup.h"
#include "home/collection/currency_tutorial.h"

namespace roost {

/// Tells what shard tokens are, and how a hundred of them make a crown.
class PopupTutorialToken : public SingletonPopup<PopupTutorialToken, CurrencyTutorial> {};

}  // namespace roost
