/*
 * Settles the trade in two parts: tokens and owed crown change as the popup closes, while the
 * returned action only presents the crown.
 */
#include "home/collection/popup_tutorial_crown.h"

#include "economy/balances/owed_rewards.h"
#include "economy/balances/token_controller.h"
#include "economy/rewards/reward_gain.h"
#include "framework/action_event.h"

namespace roost {

ROOST_COMPONENT(PopupTutorialCrown);

Action PopupTutorialCrown::OnClosing() {
  // One crown per closing: 250 tokens become 150, and 99 stay untouched with an empty action.
  if (PlayerData::ShardToken.Get() < kTokensPerCrown) return {};
  TokenController::SpendToken(kTokensPerCrown);
  const Debt crown = OwedRewards::Record({REWARDGAINTYPE::SkinCrown, 1});
  return [crown] {
    RewardGain::AddRewardCollect(crown);
    ActionEvent::OnCallRewardGain();
  };
}

}  // namespace roost
