#pragma once

#include <vector>

#include "economy/rewards/home_targets.h"
#include "economy/rewards/icons/booster_reward_controller.h"
#include "platform/layout/template.h"

namespace roost {

/// Shows what a bought pack holds as a grid of icons, which fly to where those things live on the
/// home screen. It answers `ActionEvent::OnRewardBanner` and credits nothing.
class RewardBanner : public Component {
 public:
  /// Where each of `count` icons appears, in rows of at most three.
  static std::vector<Vec2> GridPlaces(int count);

  /// `values` are positions in the layout's `items`. With `isCois`, `callBack` runs once the icons
  /// have flown, and input stays blocked for the coins that it sends after them.
  void InitReward(std::vector<int> values, bool isCois, Action callBack);

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;
  Steps SpawnRewards(std::vector<int> values, bool isCois, Action callBack);
  void SpawnReward(int id, Vec2 place);
  /// Where an icon flies to, and what pulses when it gets there.
  Node& CaseSequence(REWARDBANNERBOOSTER kind) const;
  Node& ScaleTrans(REWARDBANNERBOOSTER kind) const;

  std::vector<Template> _items;
  Ref<Node> _trsParentReward;
  HomeTargets _targets;
};

}  // namespace roost
