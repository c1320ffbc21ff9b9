/*
 * Holds a constant table with one row of sale terms per booster, from which `BoosterPopup` fills
 * its labels, takes prices and the ad placement, and records the introduction. Rows point to a
 * tutorial flag, the function that marks it and an optional event, so the popup can serve every
 * booster with little branching on the type. In the undo row, for example, 5 cost 500 coins and a
 * pack of another size costs 750.
 */
#include "level/boosters/booster_offer.h"

#include <array>

#include "data/hub/data_manager.h"
#include "framework/action_event.h"

namespace roost {
namespace {

/// In the order of `BoosterType`.
constexpr std::array kOffers{
    BoosterOffer{.type = BoosterType::RuleBreaker,
                 .titleKey = "txt_hint_booster",
                 .achievement = "Finding Help: Hints",
                 .smallAmount = 4,
                 .smallPrice = 1200,
                 .largePrice = 1800,
                 .number = 1,
                 .takesTickets = true,
                 .placement = AdLocation::BoosterRuleBreaker,
                 .introduced = &UserTutorialData::isUnlockRulerBreaker,
                 .markIntroduced = DataManager::SetUnlockRulerBreaker,
                 .suggestion = &ActionEvent::OnSuggestRuleBreaker},
    BoosterOffer{.type = BoosterType::Branch,
                 .titleKey = "txt_branch_booster",
                 .achievement = "Finding Help: More Branch",
                 .smallAmount = 2,
                 .smallPrice = 1200,
                 .largePrice = 1800,
                 .number = 1,
                 .takesTickets = false,
                 .placement = AdLocation::BoosterBranch,
                 .introduced = &UserTutorialData::isUnlockFullBranch,
                 .markIntroduced = DataManager::SetUnlockFullBranch,
                 .suggestion = nullptr},
    BoosterOffer{.type = BoosterType::Undo,
                 .titleKey = "txt_back",
                 .achievement = "Finding Help: Back",
                 .smallAmount = 5,
                 .smallPrice = 500,
                 .largePrice = 750,
                 .number = 2,
                 .takesTickets = true,
                 .placement = AdLocation::BoosterUndo,
                 .introduced = &UserTutorialData::isUnlockUndo,
                 .markIntroduced = DataManager::SetUnlockUndo,
                 .suggestion = &ActionEvent::OnSuggestUndo},
};

}  // namespace

// The enum's value is the index, so a new booster needs its row at the matching position. The rows
// live for the whole run, which lets a popup keep the returned reference.
const BoosterOffer& BoosterOffer::Of(BoosterType type) {
  // `at` checks the range: a type past the last row throws `std::out_of_range`.
  return kOffers.at(static_cast<std::size_t>(type));
}

}  // namespace roost
