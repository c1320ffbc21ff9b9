#pragma once

#include "framework/popups/singleton_popup.h"
#include "home/collection/currency_tutorial.h"

namespace roost {

/// Tells what crowns are for. Closing it trades a hundred shard tokens for a crown, if there are
/// so many: at once, and the crown is shown arriving once it has gone.
class PopupTutorialCrown : public SingletonPopup<PopupTutorialCrown, CurrencyTutorial> {
 public:
  static constexpr int kTokensPerCrown = 100;

 private:
  Action OnClosing() override;
};

}  // namespace roost
