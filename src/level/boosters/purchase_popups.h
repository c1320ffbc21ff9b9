/*
 * Gives each booster its own singleton selling popup, differing just in the type passed to the
 * shared base.
 */
#pragma once

#include "framework/popups/singleton_popup.h"
#include "level/boosters/booster_popup.h"

namespace roost {

/// Sells hints.
class PopupHintBooster : public SingletonPopup<PopupHintBooster, BoosterPopup> {
 public:
  // The type selects the row of `BoosterOffer` that sets prices, amounts and the tutorial flag.
  PopupHintBooster() : SingletonPopup(BoosterType::RuleBreaker) {}
};

/// Sells extra branches.
class PopupBranchBooster : public SingletonPopup<PopupBranchBooster, BoosterPopup> {
 public:
  PopupBranchBooster() : SingletonPopup(BoosterType::Branch) {}
};

/// Sells undos.
class PopupBackBooster : public SingletonPopup<PopupBackBooster, BoosterPopup> {
 public:
  PopupBackBooster() : SingletonPopup(BoosterType::Undo) {}
};

}  // namespace roost
