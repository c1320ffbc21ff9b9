#pragma once

#include <utility>
#include <vector>

#include "framework/game_types.h"
#include "framework/popups/singleton_popup.h"
#include "platform/core/geometry.h"
#include "platform/layout/template.h"

namespace roost {

class AnimBase;
class DisplayIcon;

/// Celebrates a balloon race chest just claimed, with what it held in rows of at most three.
class JustClaimReward : public SingletonPopup<JustClaimReward> {
 public:
  using RewardTypes = std::vector<std::pair<REWARDGAINTYPE, int>>;

  void Show(const RewardTypes& rewards);
  void ShowSample() override;
  void SetAnim();
  /// How many icons each row holds, top row first.
  static std::vector<int> RowWidths(int count);
  /// Where icon `i` of a row of `n`, row `k`, stands.
  Vec2 IconPosition(int i, int n, int k) const;

 private:
  void Bind(Binder& bind) override;
  void OnFirstActive() override;

  Ref<AnimBase> _anim;
  std::vector<Ref<AnimBase>> _animBases;
  Ref<Node> _fireVfxLeftObj;
  Ref<Node> _fireWfxRightObj;
  Template _displayIconPref;
  Ref<Node> _transform;
  RewardTypes _rewardTypes;
  float _distanceX = 270;
  float _distanceY = -295;
  /// How high above its place a row of several stands.
  float _rowLift = 135;
  std::vector<Ref<DisplayIcon>> itemGifts;
};

}  // namespace roost
