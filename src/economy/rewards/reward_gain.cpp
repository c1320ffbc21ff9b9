/*
 * Pays out queued rewards and shows them flying to their places on the home screen. The call event
 * blocks input and starts a coroutine that takes the rewards oldest first and hands them to
 * `GetReward`, which picks the way to credit and show them. A second coroutine then sums the
 * queued event progress, passes it to the event icons and ends with a callback into `AutoOffer`.
 * Nothing in this class lifts the block, so the chain has to reach that callback. A separate event
 * credits a value directly, without queue or icon.
 */
#include "economy/rewards/reward_gain.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/hub/data_manager.h"
#include "data/player/player_data.h"
#include "data/sound/sound_manager.h"
#include "economy/balances/currency_controller.h"
#include "economy/balances/star_controller.h"
#include "economy/offers/auto_offer.h"
#include "economy/rewards/icons/star_reward_controller.h"
#include "events/icons/icon_event_base.h"
#include "framework/action_event.h"
#include "framework/toasts/my_toast.h"
#include "framework/toasts/noti.h"
#include "home/screen/ui_home_manager.h"
#include "platform/animation/tweens.h"
#include "platform/core/format.h"
#include "platform/layout/binder.h"
#include "platform/scene/pool.h"
#include "services/analytics/global_event_manager.h"

namespace roost {
namespace {

using enum REWARDGAINTYPE;

constexpr float kStartDelay = 0.5;
// Spaces the take-offs, so that one reward's icon and sound do not start on top of the next one's.
constexpr float kRewardInterval = 0.9;
constexpr float kPauseAfterRewards = 1.2;
constexpr float kPauseAfterEvents = 1.5;
constexpr float kPulseScale = 1.2;
constexpr float kPulseUpTime = 0.2;
constexpr float kPulseDownTime = 0.1;

void NoticeTask() {
  DataManager::SetNotiTaskBuilding();
  ActionEvent::OnShowNotiTask();
}

void NoticeBird() {
  DataManager::SetNotiMyBird();
  ActionEvent::OnShowMyBirdNotiIcon();
}

void NoticeSkin() { ActionEvent::OnShowMyBirdNotiIcon(); }
void CountSavedBirds() { ActionEvent::OnSaveBirdProgressDoValue(); }

/// How one kind of reward is shown.
struct Flight {
  REWARDGAINTYPE type;
  HomeTarget target;
  bool showsAmount = false;
  // Handed to the icon's `Movement` as its callback, so the icon's class decides how long after
  // landing it runs.
  void (*afterArrival)() = nullptr;
  // Skips the spawn sound.
  bool silent = false;
};

// A type without a row here is still credited, but shows no icon. Coins, stars and the three life
// types need no row, as `GetReward` sends them elsewhere before this table is searched.
constexpr Flight kFlights[] = {
    {Undo, HomeTarget::Play, true},
    {RuleBreaker, HomeTarget::Play, true},
    {Full_Branch, HomeTarget::Play, true},
    {AdTicket, HomeTarget::Play},
    {Shard, HomeTarget::MyBird, true},
    {ShardToken, HomeTarget::MyBird, true},
    {Candy, HomeTarget::MyBird},
    {SkinCrown, HomeTarget::MyBird},
    {MyBird, HomeTarget::MyBird, false, NoticeBird},
    {NewBirdSkin, HomeTarget::MyBird, false, NoticeSkin},
    {Ham, HomeTarget::Building, false, NoticeTask, true},
    {BirdVictor, HomeTarget::SaveBird, true, CountSavedBirds},
    {BirdFlick, HomeTarget::SaveBird, true, CountSavedBirds},
    {BirdBilly, HomeTarget::SaveBird, true, CountSavedBirds},
};

void PlaySpawnSound() { SoundManager::Instance().PlaySfxOverride("Spawn Coin"); }

// Swells the node to 1.2 and brings it back to exactly 1, so repeated pulses do not add up.
void Pulse(Ref<Node> node) {
  Tweens::Scale(node, kPulseScale, kPulseUpTime).SetEase(Ease::OutBounce).OnComplete([node] {
    Tweens::Scale(node, 1, kPulseDownTime).SetEase(Ease::InBounce);
  });
}

// Raises the lifetime count along with the stock, so a booster credited straight to the stock
// would be missing from that total.
void EarnBoosters(const StoredInt& stock, int value, BoosterLocation location) {
  GlobalEventManager::Instance().UpdateBoosterParams(value, location);
  PlayerData::CountTotalBoosterEarned.Add(value);
  stock.Add(value);
}

}  // namespace

ROOST_COMPONENT(RewardGain);

void RewardGain::Bind(Binder& bind) {
  bind.Field("rewardTrans", _rewardTrans);
  bind.Field("iconTemplate", _iconTemplate);
  bind.Field("iconList", _iconList);
  bind.Field("starRewardTemplate", _starRewardTemplate);
  bind.Field("rewardLive", _rewardLive);
  bind.Field("valueShardTemplate", _valueShardTemplate);
  _targets.Bind(bind);
  BindEventIcons(bind, _iconEvents);
}

void RewardGain::OnCreate() {
  ActionEvent::OnUpdateRewardsGain.Subscribe(this, UpdateValueRewardsGain);
  ActionEvent::OnCallRewardGain.Subscribe(this, &RewardGain::SpwanRewardLevelGain);
}

// Credits at once, with the locations going to analytics. `Undo` is kept in `RedoNumber` and
// `RuleBreaker` in `HintNumber`. Types not listed here are ignored.
void RewardGain::UpdateValueRewardsGain(REWARDGAINTYPE type, int value, CoinLocation coinLocation,
                                        BoosterLocation boosterLocation) {
  switch (type) {
    case Coins:
      GlobalEventManager::Instance().UpdateCoinParams(value, coinLocation);
      return CurrencyController::EarnCoin(value);
    case Undo:
      return EarnBoosters(PlayerData::RedoNumber, value, boosterLocation);
    case RuleBreaker:
      return EarnBoosters(PlayerData::HintNumber, value, boosterLocation);
    case Full_Branch:
      return EarnBoosters(PlayerData::BranchNumber, value, boosterLocation);
    case Infinity_Life:
      return ActionEvent::OnUpdateTimerInfinityLive(value);
    default:
      return;
  }
}

void RewardGain::SpwanRewardLevelGain() {
  Noti::Instance().DisplayBlock(true);
  Run(WaitSpawnRewardLevelGain());
}

// Two rewards take 0.5 + 2 × 0.9 + 1.2 = 3.5 seconds before the event progress starts; an empty
// queue takes just the first half second.
Steps RewardGain::WaitSpawnRewardLevelGain() {
  co_await Seconds(kStartDelay);
  bool anyPaid = false;
  // The queue is asked again after each wait, so a reward added during the pay-out is still paid
  // in this run.
  while (const std::optional<Debt> reward = RewardGainQueue.TakeOldest()) {
    anyPaid = true;
    // A reward that fails must not end the pay-out, which would leave the input blocked.
    Call(Action([this, reward = *reward] { GetReward(reward); }));
    co_await Seconds(kRewardInterval);
  }
  if (anyPaid) co_await Seconds(kPauseAfterRewards);
  // `exchange` returns the old flag and sets it, so an offer is chosen while the flag is still
  // unset, and later pay-outs just release the input.
  if (std::exchange(_hasOffered, true)) {
    SpwanEventReward([] { AutoOffer::ReleaseInput(); });
  } else {
    SpwanEventReward(AutoOffer::ChooseAutoOffer);
  }
}

// An icon shows one badge at a time, so the progress of several levels arrives as one sum.
Steps RewardGain::WaitSpwanEventReward(Action callBack) {
  // Queued values of 2 and 3 for one event reach its icon as a single 5. The map also fixes the
  // order: icons start by enum value, not by time of queuing.
  std::map<REWARDEVENT, int> sums;
  while (const std::optional<EventReward> reward = EventRewardGainQueue.TakeOldest()) {
    sums[reward->type] += reward->value;
  }
  for (const auto& [type, value] : sums) GetRewardEvent({type, value});
  // The wait depends on what was queued, so it also happens when the event's icon is absent or
  // hidden.
  if (!sums.empty()) co_await Seconds(kPauseAfterEvents);
  Call(callBack);
}

// Whatever flies before it is credited goes on record for its flight, in the frame that takes it
// out of the queue.
void RewardGain::GetReward(const Debt& reward) {
  const auto [type, value] = reward.goods;
  // An id of 0 marks a reward that is not on record yet. One with an id is passed on as it is,
  // since recording it again would owe it twice.
  const bool onRecord = reward.id != 0;
  switch (type) {
    case Coins:
      // The coins stay owed while they fly; `InitCoin` receives the debt, not a bare amount.
      return CurrencyController::InitCoin(
          onRecord ? reward : OwedRewards::Record(reward.goods, CoinLocation::GameWin));
    case Star:
      // One star flies, whatever the value.
      return SpwanStar(onRecord ? reward : OwedRewards::Record({Star, 1}));
    case LiveNumber:
      // The three life cases show an icon and credit nothing here.
      return SpawnIconLive(LiveType::Number, value);
    case LiveTime:
      return SpawnIconLive(LiveType::Time, value);
    case LiveInfinite:
      return SpawnIconLive(LiveType::Infinite, value);
    default:
      // Credited before the icon is made, so a failure in showing it cannot cost the player the
      // reward.
      onRecord ? OwedRewards::Pay(reward) : CreditBalance(reward.goods);
      return SpawnIcon(reward.goods);
  }
}

void RewardGain::GetRewardEvent(EventReward eventReward) {
  // An event whose icon is absent or inactive shows nothing, and its sum has already left the
  // queue.
  IconEventBase* icon = EventIconOf(_iconEvents, eventReward.type);
  if (!icon || !icon->GetNode().IsActive()) return;
  // A failing icon must not end the pay-out, which would leave the input blocked.
  Call(Action([icon = Ref<IconEventBase>(*icon), value = eventReward.value] {
    if (icon) icon->Init(value);
  }));
}

// One icon flies whatever the value; where the table asks for it, a toast gives the amount, such
// as "+3".
void RewardGain::SpawnIcon(LevelReward reward) {
  const Flight* flight = std::ranges::find(kFlights, reward.type, &Flight::type);
  if (flight == std::end(kFlights)) return;
  auto& icon = _iconTemplate.Instantiate<ItemRewardBase>(*_rewardTrans);
  // Pictures are found by enum value, so `iconList` must follow the order of `REWARDGAINTYPE` and
  // reach at least the highest type in `kFlights`.
  icon.SetPicture(_iconList.at(static_cast<std::size_t>(reward.type)));
  // `Movement` does nothing in the base class, so the template must carry a subclass that
  // overrides it. Without a call to `Init`, the icon starts where its template puts it.
  icon.Movement(PositionOf(flight->target), flight->afterArrival);
  if (flight->showsAmount) {
    auto& toast = _valueShardTemplate.Instantiate<MyToast>(*_rewardTrans);
    toast.SetPosition();
    toast.ShowMessHome(Format("+{0}", reward.value));
  }
  if (!flight->silent) PlaySpawnSound();
}

void RewardGain::SpawnIconLive(LiveType type, int value) {
  auto& icon = _rewardLive.Instantiate<LiveRewardController>(*_rewardTrans);
  icon.UpdateType(type, value);
  // The empty callback is allowed: `ShardRewardController` then sets no timer.
  icon.Movement(PositionOf(HomeTarget::Lives), {});
  PlaySpawnSound();
}

void RewardGain::SpwanStar(const Debt& star) {
  // Comes before the search for the counter, so the task notice is set whether or not a star
  // flies.
  if (!DataManager::UserTutorialData.isShowNotiTaskBuilding) DataManager::SetNotiTaskBuilding();
  const StarController* counter = StarController::Find();
  // With no counter to fly to, the star is paid on the spot, as no landing will do it.
  if (!counter) return OwedRewards::Pay(star);
  auto& icon = Pool::Spawn<StarRewardController>(_starRewardTemplate, *_rewardTrans);
  // The debt is handed over before the flight because the landing pays it. `Init` then puts the
  // pooled star at its anchor's origin, which is also where `Hide` returns it.
  icon.Carry(star);
  icon.Init({});
  // The star's callback runs just before it pays, so the bar starts to pulse as the star lands.
  icon.Movement(counter->StarPos().WorldPosition(),
                [bar = Ref<Node>(counter->BalanceTrans())] { Pulse(bar); });
  PlaySpawnSound();
}

// A place that the screen lacks falls back to this component's own node, so icons still have
// somewhere to land and their callbacks still run.
Vec2 RewardGain::PositionOf(HomeTarget target) const {
  return _targets.Find(target, GetNode()).WorldPosition();
}

}  // namespace roost
