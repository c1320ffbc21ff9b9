/*
 * Gives each booster its own singleton class for explanations, differing just in the type passed
 * to the shared base.
 */
#pragma once

#include "framework/popups/singleton_popup.h"
#include "level/boosters/booster_info_popup.h"

namespace roost {

/// Explains hints.
class PopupInforHint : public SingletonPopup<PopupInforHint, BoosterInfoPopup> {
 public:
  // The type decides which first-use flag is set and which `GameManager` action the main button
  // runs.
  PopupInforHint() : SingletonPopup(BoosterType::RuleBreaker) {}
};

/// Explains extra branches.
class PopupInforBranch : public SingletonPopup<PopupInforBranch, BoosterInfoPopup> {
 public:
  PopupInforBranch() : SingletonPopup(BoosterType::Branch) {}
};

/// Explains undos.
class PopupInforBack : public SingletonPopup<PopupInforBack, BoosterInfoPopup> {
 public:
  PopupInforBack() : SingletonPopup(BoosterType::Undo) {}
};

}  // namespace roost
