/*
 * Answers the banner event with a timed coroutine that blocks input, spawns the icons one by one
 * on a grid and lets them fly as they appear. An icon's kind picks both the node it flies to and
 * the node that pulses when it lands. The block is lifted at the coroutine's end, so its waits
 * have to cover the flights.
 */
#include "economy/rewards/reward_banner.h"

#include <algorithm>

#include "economy/balances/currency_controller.h"
#include "framework/action_event.h"
#include "framework/toasts/noti.h"
#include "home/screen/ui_home_manager.h"
#include "platform/core/log.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kSpacing{220, -225};
constexpr float kIconInterval = 0.2;
constexpr float kPauseAfterIcons = 1;
constexpr float kTimeForCoins = 2.2;

/// A short row comes second, so that the grid begins with a full one.
std::vector<int> RowWidths(int count) {
  std::vector<int> widths{std::min(count, kColumns)};
  while (count > kColumns) {
    // Takes what overhangs the last full row, or a whole row if nothing does. For 7 the widths are
    // 3, 1, 3; for 5 they are 3, 2. A count of 0 gives one row of width 0, hence no places.
    const int rest = (count - 1) / kColumns * kColumns;
    widths.push_back(count - rest);
    count = rest;
  }
  return widths;
}

}  // namespace

ROOST_COMPONENT(RewardBanner);

void RewardBanner::Bind(Binder& bind) {
  bind.Field("items", _items);
  bind.Field("trsParentReward", _trsParentReward);
  _targets.Bind(bind);
}

void RewardBanner::OnFirstActive() {
  ActionEvent::OnRewardBanner.Subscribe(this, &RewardBanner::InitReward);
}

std::vector<Vec2> RewardBanner::GridPlaces(int count) {
  std::vector<Vec2> places;
  float y = 0;
  for (const int width : RowWidths(count)) {
    for (int column = 0; column < width; ++column) {
      // Centres the row on x = 0: three icons stand at -220, 0 and 220, two at -110 and 110, and a
      // single one at 0.
      places.push_back({static_cast<float>(2 * column + 1 - width) * kSpacing.x / 2, y});
    }
    y += kSpacing.y;
  }
  return places;
}

void RewardBanner::InitReward(std::vector<int> values, bool isCois, Action callBack) {
  Run(SpawnRewards(std::move(values), isCois, std::move(callBack)));
}

// The lists are taken by value because the coroutine goes on using them after `InitReward` has
// returned. Three icons with coins block input for 0.6 + 1 + 2.2 = 3.8 seconds.
Steps RewardBanner::SpawnRewards(std::vector<int> values, bool isCois, Action callBack) {
  Noti::Instance().DisplayBlock(true);
  const std::vector<Vec2> places = GridPlaces(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    co_await Seconds(kIconInterval);
    SpawnReward(values[i], places[i]);
  }
  // The last icon needs 0.75 seconds plus its `DelayTime`, so with no delay it has landed before
  // the coins start.
  co_await Seconds(kPauseAfterIcons);
  if (isCois) {
    Call(callBack);
    co_await Seconds(kTimeForCoins);
  }
  Noti::Instance().DisplayBlock(false);
}

void RewardBanner::SpawnReward(int id, Vec2 place) {
  // An unknown id is logged and skipped, and the remaining icons still appear.
  if (id < 0 || id >= std::ssize(_items))
    return Log::Error("The reward banner has no icon " + std::to_string(id));
  auto& icon = _items[id].Instantiate<BoosterRewardController>(*_trsParentReward);
  icon.Init(place);
  // The target's position is read once, at take-off. The callback keeps a copy of the kind, so it
  // does not need the icon.
  icon.MovementReward(CaseSequence(icon.Kind()).WorldPosition(), Owned([this, kind = icon.Kind()] {
                        BoosterRewardController::SetScale(ScaleTrans(kind));
                      }));
}

Node& RewardBanner::CaseSequence(REWARDBANNERBOOSTER kind) const {
  switch (kind) {
    case REWARDBANNERBOOSTER::IFINITY:
      return _targets.Find(HomeTarget::Lives, GetNode());
    case REWARDBANNERBOOSTER::SHARD:
      return _targets.Find(HomeTarget::MyBird, GetNode());
    default:
      return _targets.Find(HomeTarget::Play, GetNode());
  }
}

// Infinite lives pulse the balance strip and boosters the level button. Shards, and the other
// kinds when the strip or home screen is absent, pulse the node that the icon flew to.
Node& RewardBanner::ScaleTrans(REWARDBANNERBOOSTER kind) const {
  using enum REWARDBANNERBOOSTER;
  const CurrencyController* strip = CurrencyController::Find();
  const UIHomeManager* home = UIHomeManager::Find();
  if (kind == IFINITY && strip) return strip->LiveBalanceObj();
  if (kind != IFINITY && kind != SHARD && home) return home->ButtoneLevelRect();
  return CaseSequence(kind);
}

}  // namespace roost
