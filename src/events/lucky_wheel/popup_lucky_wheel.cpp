/*
 * Runs the wheel popup from opening to pay-out. A spin draws its reward first and then only plays
 * the animation, which ends on the slot already chosen. Nothing is charged until Claim, which
 * settles the cost and pays in one go before the popup hides. The flags wasRotate, reward and
 * _claimed decide which buttons respond: a turning disc blocks them, a drawn reward blocks another
 * spin, and _claimed lets one pay-out through. Three flags set by the spin tell Claim what to
 * charge: a ticket, a video from the day's allowance, or the streak.
 */
#include "events/lucky_wheel/popup_lucky_wheel.h"

#include "data/hub/data_manager.h"
#include "data/language/game_language.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/ad_ticket_controller.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/live.h"
#include "economy/offers/gifts/popup_gift_away.h"
#include "economy/offers/popup_pack_ad_ticket.h"
#include "economy/rewards/reward_gain.h"
#include "events/counters/lucky_wheel_data_manager.h"
#include "events/lucky_wheel/lucky_wheel_odds.h"
#include "events/lucky_wheel/lucky_wheel_slot.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "platform/animation/tweens.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/layout/binder.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "services/ads/iaa_manager.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

using Wheel = LuckyWheelDataManager;

constexpr float kOpenSeconds = 0.5F;
// A step per frame, so the speed follows the frame rate: at 60 frames a second the disc turns 312
// degrees a second.
constexpr float kDegreesPerFrame = 5.2F;
constexpr int kShortestSpin = 3;
constexpr int kLongestSpin = 4;
constexpr float kLeastBonusFill = 0.1F;
constexpr float kPunchSeconds = 0.5F;
constexpr int kPunchVibrato = 8;
constexpr float kWheelPunch = 3;
constexpr float kPointerPunch = 10;
/// One time in so many, a player short of tickets is offered some on closing.
constexpr int kTicketOfferOdds = 5;

}  // namespace

ROOST_COMPONENT(PopupLuckyWheel);

void PopupLuckyWheel::Bind(Binder& bind) {
  bind.Field("rewardList", rewardList);
  bind.Field("wheelContainer", wheelContainer);
  bind.Field("rectSpin", rectSpin);
  bind.Field("wheelPointer", wheelPointer);
  bind.Field("wheelSpin", wheelSpin);
  bind.Field("itemSelected", itemSelected);
  bind.Field("currentWinStreak", currentWinStreak);
  bind.Field("buttonClaimContainer", buttonClaimContainer);
  bind.Field("buttonSpinContainer", buttonSpinContainer);
  bind.Field("buttonSpinFree", buttonSpinFree);
  bind.Field("buttonSpinPaid", buttonSpinPaid);
  bind.Field("textAdTag", textAdTag);
  bind.Field("textSpinBonus", textSpinBonus);
  bind.Field("textWinStreak", textWinStreak);
  bind.Field("sliderSpinBonus", sliderSpinBonus);
  bind.Handler("Spin", &PopupLuckyWheel::Spin);
  bind.Handler("WatchToSpin", &PopupLuckyWheel::WatchToSpin);
  bind.Handler("GetCrown", &PopupLuckyWheel::GetCrown);
  bind.Handler("Claim", &PopupLuckyWheel::Claim);
  bind.Handler("Close", &PopupLuckyWheel::Close);
  bind.Handler("ClickOnPointer", &PopupLuckyWheel::ClickOnPointer);
}

void PopupLuckyWheel::OnCreate() {
  ActionEvent::AdTicketChanged.Subscribe(this, &PopupLuckyWheel::HandleButtons);
}

// Copies the prizes anew for each draw; if two slots share an id, GetReward takes the earlier one.
std::vector<LuckyWheelReward> PopupLuckyWheel::Slots() const {
  std::vector<LuckyWheelReward> slots;
  for (const Ref<LuckyWheelSlot>& slot : rewardList) slots.push_back(slot->Reward());
  return slots;
}

void PopupLuckyWheel::Open(bool isOnClickPointer) {
  // Sets up the buttons and the zero scale before the popup is shown, so that no stale state is
  // seen.
  OnStart();
  Show(Owned([this, isOnClickPointer] {
    IAAManager::ShowBanner(true);
    if (Wheel::LuckyWheelCurrentAmount.Get() < Wheel::GetTarget()) {
      PlayerData::CountTotalAdVideoCTC.Add(1);
    }
    if (isOnClickPointer) ClickOnPointer();
  }));
}

void PopupLuckyWheel::OnStart() {
  SoundManager::Instance().PlaySfxRewind("PopupClaimGift");
  HandleShowBalance(true);
  wheelContainer->SetScale(0);
  Tweens::Scale(wheelContainer, 1, kOpenSeconds).SetEase(Ease::OutBack);
  buttonSpinContainer->SetActive(true);
  HandleButtons();
  buttonClaimContainer->SetActive(false);
  itemSelected->SetActive(false);
  UpdateTextAdTag();
}

// Runs at opening and again whenever the ticket balance changes. The free button appears once the
// streak covers the target, which is the amount that the claim of such a spin takes off.
void PopupLuckyWheel::HandleButtons() {
  const int streak = Wheel::LuckyWheelCurrentAmount.Get();
  const int target = Wheel::GetTarget();
  const int count = Wheel::LuckyWheelCount.Get();
  currentWinStreak->SetActive(streak < target);
  buttonSpinPaid->SetActive(streak < target);
  buttonSpinFree->SetActive(streak >= target);
  // The cast keeps the fraction; dividing two integers would give 0 until the target is reached.
  const float bonus = static_cast<float>(count) / spinBonusTarget;
  // A small minimum keeps the bar visible: with a target of 20, one spin is 0.05 and shows as 0.1.
  sliderSpinBonus->SetValue(bonus <= kLeastBonusFill ? kLeastBonusFill : bonus);
  textSpinBonus->SetText(
      Format("{0} {1}/{2}", GameLanguage::Get("btn_spin"), count, spinBonusTarget));
  textWinStreak->SetText(
      Format("{0} {1}/{2}", GameLanguage::Get("txt_your_win_streak"), streak, target));
}

void PopupLuckyWheel::UpdateTextAdTag() {
  textAdTag->SetText(
      GameLanguage::Get("txt_ad_tag", Wheel::LuckyWheelFreeDailyCount.Get(), PlayerData::MaxAds));
}

void PopupLuckyWheel::HandleShowBalance(bool value) { AdTicketController::ShowAlone(value); }

bool PopupLuckyWheel::DrawReward() {
  const int id = LuckyWheelOdds::GetRewardIndex();
  reward = LuckyWheelOdds::GetReward(Slots(), id);
  // When the layout lacks the drawn id, the callers stop before the disc turns, and nothing has
  // been charged.
  if (!reward) Log::Error(Format("The lucky wheel has no slot {0}", id));
  return reward.has_value();
}

void PopupLuckyWheel::Spin(bool paid) {
  SoundManager::Instance().PlayUIButtonClick();
  if (wasRotate || reward) return;
  // Comes before the draw, because a reward set here would block further spins and Close after the
  // offer.
  if (paid && PlayerData::AdTicket.Get() <= 0) return PopupPackAdTicket::Instance().Open({});
  if (!DrawReward()) return;
  // The ticket is taken at the claim, in the frame that pays, so that a kill while the wheel turns
  // neither loses the ticket nor pays the reward. So is a video's place in the day's allowance.
  _isTicketSpin = paid;
  // Free means free of streak cost, so a ticket spin counts as free too. With paid false, the
  // claim takes the target off the streak.
  _isFreeSpin = paid;
  OnSpin();
}

void PopupLuckyWheel::WatchToSpin() {
  SoundManager::Instance().PlayUIButtonClick();
  if (wasRotate || reward) return;
  // Checked before the video, so that nobody watches one for a spin that the day's allowance no
  // longer covers.
  if (Wheel::LuckyWheelFreeDailyCount.Get() <= 0) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_out_of_move"));
  }
  RewardedVideo::Play(*this, AdLocation::WatchToSpin, [this] {
    // The draw waits for the video's callback; until then no reward is set and the popup can still
    // be closed.
    if (!DrawReward()) return;
    _isFreeSpin = true;
    _isVideoSpin = true;
    OnSpin();
  });
}

void PopupLuckyWheel::OnSpin() {
  // Set before the coroutine starts, so that a second tap cannot start another spin and Claim has
  // to wait for the landing.
  wasRotate = true;
  buttonSpinContainer->SetActive(false);
  buttonClaimContainer->SetActive(false);
  // The upper bound is exclusive, hence the + 1: a spin lasts 3 or 4 whole seconds.
  timeSpin = static_cast<float>(Random::Range(kShortestSpin, kLongestSpin + 1));
  Run(CountTimeSpin(timeSpin));
  PointerWhenSpin();
  SoundManager::Instance().LuckySpin();
}

// The disc turns a fixed step a frame for the spin's seconds, then lands on the drawn slot.
Steps PopupLuckyWheel::CountTimeSpin(float seconds) {
  float angle = 0;
  for (const double end = Time::Now() + seconds; Time::Now() < end;) {
    angle += kDegreesPerFrame;
    rectSpin->rotation = angle;
    co_await NextFrame();
  }
  // Claim works from here on, while Spin and Close stay blocked by the drawn reward.
  wasRotate = false;
  // Sets the slot's angle outright, whatever angle the turning had reached, so the picture matches
  // the prize.
  rectSpin->rotation = reward ? reward->posZ : 0;
  buttonClaimContainer->SetActive(true);
  itemSelected->SetActive(true);
}

void PopupLuckyWheel::PointerWhenSpin() {
  constexpr float kLean = 20;
  constexpr float kTick = 30;
  constexpr float kSettle = 15;
  // A 3 second spin gives 46 swings of 0.05 seconds, 2.3 in all; with 0.4 to lean and 0.9 to
  // settle, the pointer moves for 3.6 seconds. Both possible counts, 46 and 56, are even, so the
  // yoyo ends back at the lean.
  const int ticks = static_cast<int>(timeSpin * 10 + 16);
  const Ref<Node> pointer = wheelPointer;
  _pointerTween.Kill();
  // The stages capture the pointer and not the popup, so they do not depend on its members.
  _pointerTween = Tweens::Rotate(pointer, kLean, 0.4F).OnComplete([pointer, ticks] {
    Tweens::Rotate(pointer, kTick, 0.05F).SetLoops(ticks, LoopType::Yoyo).OnComplete([pointer] {
      Tweens::Rotate(pointer, kSettle, 0.4F).OnComplete([pointer] {
        Tweens::Rotate(pointer, 0, 0.5F);
      });
    });
  });
}

void PopupLuckyWheel::ClickOnPointer() {
  SoundManager::Instance().PlayUIButtonClick();
  // A punch started during another would begin from a tilted angle, so taps are ignored until the
  // first one ends.
  if (onPointer || wasRotate) return;
  onPointer = true;
  Tweens::PunchRotation(wheelSpin, kWheelPunch, kPunchSeconds, kPunchVibrato, 1)
      .OnComplete(Owned([this] { onPointer = false; }));
  Tweens::PunchRotation(wheelPointer, kPointerPunch, kPunchSeconds, kPunchVibrato, 1);
}

// Paid in the frame of the tap, so that a kill during the hide loses nothing.
void PopupLuckyWheel::Claim() {
  SoundManager::Instance().PlayUIButtonClick();
  // The exchange must stay last: the earlier tests cut it off, so a tap during the spin does not
  // mark the reward as claimed.
  if (!reward || wasRotate || std::exchange(_claimed, true)) return;
  UpdateLuckyWheelData();
  PayReward();
  // The callback captures nothing, so it needs no popup to be alive when the hide ends.
  OnHide([] {
    HandleShowBalance(false);
    ActionEvent::OnCallRewardGain();
    LuckyWheelConst::OnLuckyWheelProgressUpdated();
  });
}

void PopupLuckyWheel::UpdateLuckyWheelData() const {
  if (_isTicketSpin) AdTicketController::SpendAdTicket(1);
  if (_isVideoSpin) Wheel::UpdateFreeDailyCount(1);
  if (!_isFreeSpin) {
    // Takes off one target and keeps the surplus: a streak of 7 with a target of 5 leaves 2.
    Wheel::LuckyWheelCurrentAmount.Set(Wheel::LuckyWheelCurrentAmount.Get() - Wheel::GetTarget());
  }
  // Every claimed spin counts towards the crown, however it was paid for.
  Wheel::LuckyWheelCount.Add(1);
}

// Needs a drawn reward, which Claim has checked. Branches and undos are added to the player's
// stock here as well as queued for display, infinite lives start at once, and shards, crowns,
// tokens and tickets go through RewardGain alone.
void PopupLuckyWheel::PayReward() const {
  const int value = reward->rewardValue;
  switch (reward->rewardType) {
    case REWARDTYPE::BRANCH:
      PlayerData::BranchNumber.Add(value);
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::Full_Branch, value});
    case REWARDTYPE::UNDO:
      PlayerData::RedoNumber.Add(value);
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::Undo, value});
    case REWARDTYPE::COIN:
      GlobalEventManager::Instance().UpdateCoinParams(value, CoinLocation::LuckyWheel);
      return CurrencyController::InitCoin(value);
    case REWARDTYPE::SKINSHARD:
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::Shard, value});
    case REWARDTYPE::SKINCROWN:
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::SkinCrown, value});
    case REWARDTYPE::LIVEINFINITE:
      DataManager::Live().UseInFinityLive(value);
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::LiveTime, value});
    case REWARDTYPE::SKINTOKEN:
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::ShardToken, value});
    case REWARDTYPE::ADTICKET:
      return RewardGain::AddRewardCollect({REWARDGAINTYPE::AdTicket, value});
    case REWARDTYPE::HINT:
    case REWARDTYPE::BONUSBRANCH:
    case REWARDTYPE::LIVENUMBER:
      return Log::Warning("A lucky wheel slot of a kind that pays nothing");
  }
}

void PopupLuckyWheel::GetCrown() {
  SoundManager::Instance().PlayUIButtonClick();
  if (wasRotate || _claimed) return;
  if (Wheel::LuckyWheelCount.Get() < spinBonusTarget) {
    return Noti::Instance().ShowNoti(GameLanguage::Get("txt_spin_more"));
  }
  // Shares the flag with Claim, so one showing of the popup pays either a spin or a crown.
  _claimed = true;
  // Spins beyond the target carry over to the next crown: 12 with a target of 10 leaves 2.
  Wheel::LuckyWheelCount.Add(-spinBonusTarget);
  RewardGain::AddRewardCollect({REWARDGAINTYPE::SkinCrown, 1});
  OnHide([] {
    HandleShowBalance(false);
    ActionEvent::OnCallRewardGain();
  });
}

void PopupLuckyWheel::Close() {
  // A drawn reward has to be claimed first, so closing cannot discard it.
  if (wasRotate || reward) return;
  ActionEvent::OnDisplayBalanceAdTicket(false);
  SoundManager::Instance().PlayUIButtonClick();
  OnHide([] {
    HandleShowBalance(false);
    // Applies to a player with one ticket or none; the range gives 0 to 4, so the offer comes one
    // time in five.
    if (PlayerData::AdTicket.Get() <= 1 && Random::Range(0, kTicketOfferOdds) == 0) {
      PopupGiftAway::Instance().Open(EnumGiftAwayType::AdTicket, AdLocation::GiftAdTicket);
    }
  });
}

// Claim, GetCrown and Close all leave through here, so the banner that Open showed is taken down
// before their own callback runs.
void PopupLuckyWheel::OnHide(Action callback) {
  Hide([callback] {
    IAAManager::HideBanner(true, true);
    Call(callback);
  });
}

}  // namespace roost
