/*
 * Turns one reward list into two things: the cells drawn in the bubble and the totals that a claim
 * pays. `InitData` has to run before `GetReward`, which reads only the totals and sends them out
 * through `ActionEvent`.
 */
#include "events/bird_race/winstreak_chest.h"

#include <algorithm>

#include "framework/action_event.h"
#include "framework/analytics_types.h"
#include "framework/toasts/display_icon.h"
#include "framework/toasts/noti_reward.h"
#include "platform/layout/binder.h"

namespace roost {
namespace {

constexpr int kUpright = 1;
constexpr int kFlipped = -1;
constexpr int kFlipTurn = 180;

}  // namespace

ROOST_COMPONENT(WinstreakChest);

void WinstreakChest::Bind(Binder& bind) {
  bind.Field("bubble", _bubble);
  bind.Field("cell", _cells);
  bind.Optional("item", _item);
  bind.Field("bubbleAbove", _bubbleAbove);
  bind.Field("bubbleBelow", _bubbleBelow);
}

// What it pays does not depend on how many cells the bubble has room for.
void WinstreakChest::InitData(const RewardVipPassList& rewards) {
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    DisplayIcon& cell = *_cells[i];
    // Cells keep the index of their reward, so one of zero value leaves its own cell hidden and
    // the later ones don't move up.
    const bool shown = i < rewards.size() && rewards[i].Value > 0;
    cell.SetActive(shown);
    if (!shown) continue;
    cell.SetType(rewards[i].Type);
    cell.SetValue(rewards[i].Value);
  }
  _rewardTypes.clear();
  for (const RewardVipPass& reward : rewards) {
    if (reward.Value <= 0) continue;
    // Totals stay in order of first appearance: 50 and then 30 of one type fill two cells but make
    // a single entry of 80.
    auto same = std::ranges::find(_rewardTypes, reward.Type, &Contents::value_type::first);
    if (same == _rewardTypes.end()) {
      _rewardTypes.emplace_back(reward.Type, reward.Value);
    } else {
      same->second += reward.Value;
    }
  }
}

// The totals are left in place, so a second call pays them again.
void WinstreakChest::GetReward() const {
  for (const auto& [type, amount] : _rewardTypes) {
    ActionEvent::OnUpdateRewardsGain(type, amount, CoinLocation::Skyward, BoosterLocation::Skyward);
  }
}

void WinstreakChest::ViewPos(bool below) {
  // The item is an optional binding, so a layout without it keeps its bubble where it is.
  if (!_item) return;
  _item->SetPosY(below ? _bubbleBelow : _bubbleAbove);
  _item->SetDir(below ? kFlipped : kUpright, below ? kFlipTurn : 0);
}

}  // namespace roost
