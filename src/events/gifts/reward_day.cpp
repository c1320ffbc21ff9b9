/*
 * Shows one day's cell and turns a tap on it into a claim and its payout. Init must come first,
 * since the index and day it stores drive the texts, the coin amount and the claim. Each handler
 * passes through Claim and grants nothing when that returns false. The last day also runs a timed
 * show, and its coin payment waits in `_unshownPay` until the show ends or the cell is
 * deactivated, whichever comes first.
 */
#include "events/gifts/reward_day.h"

#include "data/config/app_config.h"
#include "data/language/game_language.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/owed_rewards.h"
#include "events/gifts/gift_grants.h"
#include "events/gifts/gifts_manager.h"
#include "events/gifts/popup_weekly_gifts.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"

namespace roost {
namespace {

constexpr float kBetweenPopUps = 0.1F;

}  // namespace

ROOST_COMPONENT(RewardDay);

void RewardDay::Bind(Binder& bind) {
  bind.Field("mask", _mask);
  bind.Field("quest", _quest);
  // These labels are optional in a layout. One that is absent stays an empty reference, which is
  // why Init and SetAmount test before writing.
  if (bind.Has("t_day")) bind.Field("t_day", t_day);
  if (bind.Has("t_coin")) bind.Field("t_coin", t_coin);
  if (bind.Has("t_back")) bind.Field("t_back", t_back);
  if (bind.Has("t_hint")) bind.Field("t_hint", t_hint);
  if (bind.Has("t_branch")) bind.Field("t_branch", t_branch);
  bind.Field("boosterBackNumber", _boosterBackNumber);
  bind.Field("boosterHintNumber", _boosterHintNumber);
  bind.Field("boosterAddBranchNumber", _boosterAddBranchNumber);
  bind.Handler("UpdateCoin", &RewardDay::UpdateCoin);
  bind.Handler("UpdateBoosterBack", &RewardDay::UpdateBoosterBack);
  bind.Handler("UpdateBoosterHint", &RewardDay::UpdateBoosterHint);
  bind.Handler("UpdateBoosterAddBranch", &RewardDay::UpdateBoosterAddBranch);
  bind.Handler("OnClickDay7", &RewardDay::OnClickDay7);
}

// Its state is shown here rather than when the cell is made, since only now does it know its day.
void RewardDay::Init(int index) {
  _index = index;
  // `day` is the index plus one and also multiplies the coins: index 0 pays one BASE_COIN_VALUE,
  // index 6 pays seven. It must be set before Coins() is read below.
  day = index + 1;
  if (t_day) t_day->SetText(GameLanguage::Get("txt_day", day));
  SetAmount(t_back, _boosterBackNumber);
  SetAmount(t_hint, _boosterHintNumber);
  SetAmount(t_branch, _boosterAddBranchNumber);
  SetAmount(t_coin, Coins());
  const bool claimed = GiftsManager::IsClaimGifDay(_index);
  _mask->SetActive(claimed);
  // With DayNumber 2, unclaimed cells 0 to 2 show `_quest`, while cell 3 shows neither node.
  _quest->SetActive(!claimed && GiftsManager::userWeeklyGift.DayNumber >= _index);
}

int RewardDay::Coins() const { return day * AppConfig::Instance().BASE_COIN_VALUE; }

void RewardDay::SetAmount(const Ref<Label>& text, int amount) const {
  if (text) text->SetText(Format("X{0}", amount));
}

bool RewardDay::Claim() {
  if (GiftsManager::CanClaimGift(_index)) return false;
  // The cell switches its own nodes here because Init, which sets them from the stored state, is
  // not run again by this method.
  _mask->SetActive(true);
  _quest->SetActive(false);
  // The popup takes the index, counted from 0, not the day number shown to the player.
  PopupWeeklyGifts::Instance().ClaimGiftDay(_index);
  return true;
}

void RewardDay::UpdateCoin() {
  if (!Claim()) return;
  CurrencyController::InitCoin(Coins());
}

void RewardDay::UpdateBoosterBack() {
  if (!Claim()) return;
  GiftGrants::AddBooster(GiftType::BACK, _boosterBackNumber);
  PopupWeeklyGifts::Instance().SpwamValueText(_boosterBackNumber, 0);
}

void RewardDay::UpdateBoosterHint() {
  if (!Claim()) return;
  GiftGrants::AddBooster(GiftType::HINT, _boosterHintNumber);
  PopupWeeklyGifts::Instance().SpwamValueText(_boosterHintNumber, 1);
}

void RewardDay::UpdateBoosterAddBranch() {
  if (!Claim()) return;
  GiftGrants::AddBooster(GiftType::BRANK, _boosterAddBranchNumber);
  PopupWeeklyGifts::Instance().SpwamValueText(_boosterAddBranchNumber, 2);
}

void RewardDay::OnClickDay7() {
  if (!Claim()) return;
  // The boosters are granted in full before the show starts, so ShowDay7 only displays them and
  // may be cut short without losing one.
  GiftGrants::AddBooster(GiftType::BACK, _boosterBackNumber);
  GiftGrants::AddBooster(GiftType::HINT, _boosterHintNumber);
  GiftGrants::AddBooster(GiftType::BRANK, _boosterAddBranchNumber);
  // The coins are owed from the tap, so that closing or a kill during the show loses none.
  const Debt coins = OwedRewards::Record({REWARDGAINTYPE::Coins, Coins()});
  // Stored before the show runs, so that a deactivation at any point of it finds the payment. The
  // debt is captured by value and outlives this call.
  _unshownPay = [coins] { CurrencyController::InitCoin(coins); };
  Run(ShowDay7());
}

Steps RewardDay::ShowDay7() {
  PopupWeeklyGifts& popup = PopupWeeklyGifts::Instance();
  // The second argument matches the one that the single booster handlers pass for the same
  // booster. The texts appear at about 0, 0.1 and 0.2 seconds.
  popup.SpwamValueText(_boosterBackNumber, 0);
  co_await Seconds(kBetweenPopUps);
  popup.SpwamValueText(_boosterHintNumber, 1);
  co_await Seconds(kBetweenPopUps);
  popup.SpwamValueText(_boosterAddBranchNumber, 2);
  // The exchange empties the member before the payment runs, so a later OnDeactivate has no second
  // payment to make.
  Call(std::exchange(_unshownPay, {}));
}

}  // namespace roost
